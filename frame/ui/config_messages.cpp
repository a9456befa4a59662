#include "frame/ui/config_messages.h"

#include "frame/core/config.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_messages.h"

namespace {
// A failed save also says why, as the writer found it.
bool warnAbout(QWidget* parent, ConfigOutcome outcome, const WriteResult* written = nullptr) {
    QString text;
    switch (outcome) {
    case ConfigOutcome::Done:
        return true;
    case ConfigOutcome::CannotOpen:
        text = QStringLiteral("Nelze otevřít konfigurační soubor.");
        break;
    case ConfigOutcome::CannotRead:
        text = QStringLiteral("Nelze číst z konfiguračního souboru.");
        break;
    case ConfigOutcome::CannotWrite:
        text = QStringLiteral("Nelze zapsat do konfiguračního souboru.");
        break;
    }
    desktop::warning(parent, written ? withWriteFailureCause(text, *written) : text);
    return false;
}
}  // namespace

bool loadConfigOrWarn(QWidget* parent) { return warnAbout(parent, loadConfig()); }

bool saveConfigOrWarn(QWidget* parent) {
    WriteResult written;
    const ConfigOutcome outcome = saveConfig(&written);
    return warnAbout(parent, outcome, &written);
}
