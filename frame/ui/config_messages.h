#pragma once
// Reading and writing "mindgrid.cfg" with the warnings the user sees.

class QWidget;

#include <QString>

// Reads the settings; on failure every setting stays zero and the answer is
// the warning to show, "Nelze otevřít konfigurační soubor." or "Nelze číst z
// konfiguračního souboru." (empty when they were read). The frame shows it
// once it stands on the screen.
QString loadConfigWarning();
// Shows "Nelze zapsat do konfiguračního souboru." and its cause ("Příčina:
// …") in a warning box when the save fails; answers whether it succeeded.
bool saveConfigOrWarn(QWidget* parent);
