/*
 * Turns configuration load and save outcomes into the Czech warnings the user sees. failureText
 * gives each failing outcome its message and Done an empty string, which is how loadConfigWarning
 * tells the caller that loading succeeded. saveConfigOrWarn shows the message with the writer's
 * cause attached.
 */
#include "frame/ui/config_messages.h"

#include "frame/core/config.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_messages.h"

namespace {
QString failureText(ConfigOutcome outcome) {
    switch (outcome) {
    case ConfigOutcome::Done:
        break;
    case ConfigOutcome::CannotOpen:
        return QStringLiteral("Nelze otevřít konfigurační soubor.");
    case ConfigOutcome::CannotRead:
        return QStringLiteral("Nelze číst z konfiguračního souboru.");
    case ConfigOutcome::CannotWrite:
        return QStringLiteral("Nelze zapsat do konfiguračního souboru.");
    }
    return {};
}
}  // namespace

QString loadConfigWarning() { return failureText(loadConfig()); }

bool saveConfigOrWarn(QWidget* parent) {
    WriteResult written;
    const ConfigOutcome outcome = saveConfig(&written);
    if (outcome == ConfigOutcome::Done) return true;
    // A failed save also says why, as the writer found it.
    desktop::warning(parent, withWriteFailureCause(failureText(outcome), written));
    return false;
}
