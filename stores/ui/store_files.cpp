/*
 * Loads the clue stores once, behind a modal notice window, and at exit writes the user's words
 * and clues back. A warning is given for each step that fails.
 */
#include "stores/ui/store_files.h"

#include "platform/ui/background.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/placement.h"
#include "stores/core/word_stores.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

// CustomizeWindowHint with only WindowTitleHint gives a title bar without a close button.
Twaitform2::Twaitform2(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("waitform2"));
    setWindowTitle(QStringLiteral("Mindgrid!"));
    // Nothing else takes input while the clues load.
    setWindowModality(Qt::ApplicationModal);
    Label1 = new QLabel(QStringLiteral("Načítám legendu..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(220);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(Label1);
    placeEachShowing(this);
}

// Close requests, such as Alt+F4, are ignored, so the notice stays up until ensureLegendsLoaded
// hides it.
void Twaitform2::closeEvent(QCloseEvent* event) { event->ignore(); }

void ensureLegendsLoaded(QWidget* from) {
    // A call made while the first load is still running returns at once instead of starting a
    // second load.
    static bool loading = false;
    if (legendsLoaded || loading) return;
    loading = true;

    LegendLoadResult result;
    {
        QWidget* mainWindow = mainWindowOf(from);
        Twaitform2 notice(mainWindow);
        notice.show();
        runInBackground([&result] { result = loadLegends(); });
        notice.hide();
    }
    // Set even when a file failed, so the files are not read again in this run. The stores keep
    // whatever was read.
    legendsLoaded = true;
    loading = false;
    if (result.failed()) desktop::warning(mainWindowOf(from), QStringLiteral("Nelze otevřít soubor s legendou."));
}

// The two saves are tried independently; a failed word save does not stop the clue save, and each
// failure gets its own warning.
void saveWordStores(QWidget* parent) {
    if (const WriteResult words = saveUserDictionary(); !words)
        desktop::warning(parent,
                         withWriteFailureCause(QStringLiteral("Chyba při ukládání slov do uživatelského slovníku. "
                                                              "Slovník proto nebude obsahovat nově přidaná slova."),
                                               words));
    if (const WriteResult clues = saveLegends(); !clues)
        desktop::warning(parent, withWriteFailureCause(QStringLiteral("Chyba při ukládání legendy. Nově zapamatované "
                                                                      "legendy proto nebudou uloženy."),
                                                       clues));
}
