/*
 * Tests the frame's settings dialog (Tnastaveniform) through its buttons: OK (BitBtn1) copies the
 * controls into the live settings and into configRecord without writing a file, Save (BitBtn4)
 * writes the file and leaves the dialog open, and Storno (BitBtn2) changes nothing. The dialog
 * always opens on the live settings, not on the record or the file. Most tests go through
 * inSettings, which opens the dialog from the frame's action and runs a callback on it. live()
 * gathers the live settings into a ConfigRecord, so they can be compared byte for byte with
 * configRecord, the saved file and the expected values.
 */
#include "frame_fixture.h"

#include "frame/ui/settings_form.h"
#include "platform/ui/radio_group.h"
#include "support/ui/modal.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace {

// Opens the settings dialog from the frame's action and lets `act` work the
// dialog as the user would; `act` must close it.
void inSettings(const std::function<void(Tnastaveniform&)>& act) {
    // The hook is registered before the action is triggered, so it is in place when the dialog
    // opens.
    whenDialog<Tnastaveniform>([act](Tnastaveniform* form) {
        act(*form);
        // If the callback leaves the dialog open, it is rejected here so that opening the dialog
        // returns and the test goes on.
        if (form->isVisible()) form->reject();
    });
    MindgridMainForm->nastaveni->trigger();
}

// Each value becomes one byte, in order; the result is compared with the strings that
// savedConfig() returns.
std::string record(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

std::string exampleBytes() { return record(exampleConfig); }

ConfigRecord live() {
    ConfigRecord bytes{};
    // Index i of the record is the i-th live setting, the same layout as configRecord and the
    // 16-byte file.
    for (std::size_t i = 0; i < configRecordSize; ++i) bytes[i] = liveSetting(i);
    return bytes;
}

std::string asBytes(const ConfigRecord& r) { return std::string(r.begin(), r.end()); }

}  // namespace

TEST_F(FrameTest, SettingsDialogShowsEveryLiveSettingOnItsControl) {
    start();
    Tnastaveniform& form = *nastaveniform;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Nastavení"));
    EXPECT_EQ(form.PageControl->count(), 4);
    EXPECT_EQ(form.PageControl->currentWidget(), form.pagegeneral);
    // CheckBox7 stays hidden and disabled, yet it still shows and stores setting 11, as its case
    // below checks.
    EXPECT_TRUE(form.CheckBox7->isHidden());
    EXPECT_FALSE(form.CheckBox7->isEnabled());

    struct Case {
        std::size_t index;
        const char* control;
        int value;  // a value the control can show
    };
    const Case cases[] = {
        {0, "CheckBox11", 1}, {1, "CheckBox12", 1}, {2, "CheckBox10", 1},  {3, "RadioGroup1", 4},
        {4, "SpinEdit1", 33}, {5, "CheckBox1", 1},  {6, "CheckBox3", 1},   {7, "CheckBox4", 1},
        {8, "RadioGroup3", 2}, {9, "CheckBox5", 1}, {10, "CheckBox6", 1},  {11, "CheckBox7", 1},
        {12, "CheckBox13", 1}, {13, "CheckBox8", 1}, {14, "CheckBox9", 1}, {15, "RadioGroup2", 2},
    };
    auto shown = [&form](const char* name) {
        QObject* control = form.findChild<QObject*>(QLatin1String(name));
        if (auto* check = qobject_cast<QCheckBox*>(control)) return check->isChecked() ? 1 : 0;
        if (auto* radio = qobject_cast<RadioGroup*>(control)) return radio->itemIndex();
        return qobject_cast<QSpinBox*>(control)->value();
    };
    // Example: for the case {3, "RadioGroup1", 4}, RadioGroup1 shows 4, SpinEdit1 shows 20 (a cell
    // size of 0 rises to the minimum) and every other control shows 0.
    for (const Case& c : cases) {
        // Each setting alone, from the live blocks and not from the record.
        clearSettings();
        // Filling the record with 1 proves that FormShow reads the live blocks: any control that
        // showed 1 where 0 was expected would have read the record.
        configRecord.fill(1);
        setLiveSetting(c.index, static_cast<std::uint8_t>(c.value));
        form.FormShow();
        for (const Case& other : cases) {
            const int expected = other.index == c.index ? c.value : other.index == 4 ? 20 : 0;
            EXPECT_EQ(shown(other.control), expected) << "setting " << c.index << ", control " << other.control;
        }
        // OK stores every control back into its own byte, and into the record.
        clearSettings();
        form.BitBtn1Click();
        ConfigRecord expected{};
        expected[configByte::cellSize] = 20;
        // For the cell-size case this overwrites the 20 with 33.
        expected[c.index] = static_cast<std::uint8_t>(c.value);
        EXPECT_EQ(live(), expected) << "setting " << c.index;
        EXPECT_EQ(configRecord, expected) << "setting " << c.index;
    }
}

TEST_F(FrameTest, SettingsDialogKeepsValuesInTheirRange) {
    start();  // no settings file: every setting 0
    Tnastaveniform& form = *nastaveniform;
    // Index 15 is stored in wordSearchSettings byte 3, and startWindow is frameSettings byte 3, as
    // the checks after OK show.
    setLiveSetting(configByte::failureReaction, 7);
    setLiveSetting(configByte::startWindow, 5);
    inSettings([](Tnastaveniform& f) {
        EXPECT_EQ(f.SpinEdit1->value(), 20);
        EXPECT_EQ(f.RadioGroup2->itemIndex(), 0) << "a choice out of range shows the first item";
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 0);
        f.BitBtn1->click();
    });
    EXPECT_EQ(frameSettings.bytes[4], 20);
    EXPECT_EQ(wordSearchSettings.bytes[3], 0);
    EXPECT_EQ(frameSettings.bytes[3], 0);

    // The spin box keeps the cell size between 20 and 40: 90 shows as 40, and 10 becomes 20.
    setLiveSetting(configByte::cellSize, 90);
    form.FormShow();
    EXPECT_EQ(form.SpinEdit1->value(), 40);
    form.SpinEdit1->setValue(10);
    EXPECT_EQ(form.SpinEdit1->value(), 20);
}

TEST_F(FrameTest, SaveThenCancelWritesTheFileButLeavesTheProgramAsItWas) {
    // In exampleConfig the cell size is 25 and the start-window choice is 2, as the dialog first
    // shows.
    writeConfig(exampleConfig);
    start();
    inSettings([](Tnastaveniform& f) {
        EXPECT_EQ(f.SpinEdit1->value(), 25);
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 2);
        f.SpinEdit1->setValue(33);
        f.CheckBox10->click();
        f.RadioGroup2->button(2)->click();
        f.BitBtn4->click();  // "Uložit" leaves the dialog open
        EXPECT_TRUE(f.isVisible());
        f.BitBtn2->click();  // "Storno"
    });
    const std::string saved = savedConfig();
    // The file holds the whole 16-byte record. Bytes 4, 2 and 15 carry the spin box, CheckBox10
    // and the third RadioGroup2 item.
    ASSERT_EQ(saved.size(), 16u);
    EXPECT_EQ(saved[4], 33);
    EXPECT_EQ(saved[2], 1);
    EXPECT_EQ(saved[15], 2);
    EXPECT_EQ(asBytes(live()), exampleBytes()) << "nothing applied";
    EXPECT_EQ(frameSettings.cellSize(), 25);
    EXPECT_FALSE(frameSettings.maximiseWindows());

    // The dialog opens on the values in force, not on those saved.
    inSettings([](Tnastaveniform& f) {
        EXPECT_EQ(f.SpinEdit1->value(), 25);
        EXPECT_FALSE(f.CheckBox10->isChecked());
        f.BitBtn2->click();
    });

    // The next start runs on the saved values.
    destroyForms();
    // Clearing the settings makes the next start take its values only from the saved file.
    clearSettings();
    start();
    EXPECT_EQ(frameSettings.cellSize(), 33);
    EXPECT_TRUE(frameSettings.maximiseWindows());
    // The byte 2 saved from RadioGroup2 is read back as FailureReaction::Stop.
    EXPECT_EQ(wordSearchSettings.failureReaction(), FailureReaction::Stop);
}

TEST_F(FrameTest, OkAppliesWithoutWritingAndSaveWritesWhatWasApplied) {
    writeConfig(exampleConfig);
    start();
    inSettings([](Tnastaveniform& f) {
        f.SpinEdit1->setValue(30);
        // Looking up CheckBox1 under pagekri also checks that the box lies on that page.
        f.pagekri->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->click();  // off
        f.BitBtn1->click();
    });
    EXPECT_EQ(frameSettings.cellSize(), 30);
    EXPECT_FALSE(crosswordSettings.rememberClues());
    // OK brings the record in line with the live settings, while the file keeps exampleConfig.
    EXPECT_EQ(asBytes(configRecord), asBytes(live()));
    EXPECT_EQ(savedConfig(), exampleBytes()) << "OK writes no file";

    inSettings([](Tnastaveniform& f) {
        f.BitBtn4->click();
        f.BitBtn2->click();
    });
    EXPECT_EQ(savedConfig(), asBytes(live()));
    EXPECT_EQ(savedConfig()[4], 30);

    // Cancel changes nothing at all.
    const ConfigRecord before = live();
    inSettings([](Tnastaveniform& f) {
        f.SpinEdit1->setValue(39);
        f.CheckBox13->click();
        f.BitBtn2->click();
    });
    EXPECT_EQ(live(), before);
    EXPECT_EQ(configRecord, before);
}

TEST_F(FrameTest, AFailedSaveWarnsWhyAndKeepsTheDialogOpen) {
    writeConfig(exampleConfig);
    start();
    const auto cfg = folder / "mindgrid.cfg";
    struct Case {
        const char* name;
        std::function<void()> make, undo;
        const char* text;
    };
    // make stores the previous size limit and SIGXFSZ handler here, and undo restores them. They
    // live outside the lambdas so that both can share them by reference.
    rlimit sizeLimit{};
    void (*sizeSignal)(int) = SIG_DFL;
    const Case cases[] = {
        {"the program's folder is gone", [&] { setProgramFolder(folder / "gone"); },
         [&] { setProgramFolder(folder.path()); },
         "Nelze otevřít konfigurační soubor. Příčina: složka, do které se ukládá, neexistuje."},
        // Opening the file for writing fails, the folder takes files.
        {"the file is read-only", [&] { std::filesystem::permissions(cfg, std::filesystem::perms::owner_read); },
         [&] { std::filesystem::permissions(cfg, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write); },
         "Nelze otevřít konfigurační soubor. Příčina: chybí oprávnění k zápisu."},
        {"the record does not fit under the file-size limit",
         [&] {
             // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of
             // ending the test process.
             sizeSignal = std::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, &sizeLimit);
             rlimit lower = sizeLimit;
             // A limit of 8 bytes is below the 16-byte record, so the write cannot complete.
             lower.rlim_cur = 8;
             ::setrlimit(RLIMIT_FSIZE, &lower);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
             std::signal(SIGXFSZ, sizeSignal);
         },
         "Nelze zapsat do konfiguračního souboru. Příčina: soubor je příliš velký."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes from the previous case are cleared, so exactly one warning is expected per case.
        desktop.boxes.clear();
        c.make();
        inSettings([](Tnastaveniform& f) {
            f.SpinEdit1->setValue(31);
            f.BitBtn4->click();
            EXPECT_TRUE(f.isVisible());
            f.BitBtn2->click();
        });
        // Undo runs before savedConfig reads the file, because a missing folder or a read-only
        // file could block the read.
        c.undo();
        EXPECT_EQ(desktop.boxTexts(), QStringList{QString::fromUtf8(c.text)});
        // A failed save applies nothing, so the cell size stays 25 and the file keeps
        // exampleConfig.
        EXPECT_EQ(frameSettings.cellSize(), 25);
        EXPECT_EQ(savedConfig(), exampleBytes());
    }
}

TEST_F(FrameTest, ToolBarsFollowTheSettings) {
    // Each case gives bytes 0 and 1 of the file and whether ToolBar2 and ToolBar3 are then shown.
    const std::tuple<int, int, bool, bool> cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}};
    for (auto [standard, edit, standardShown, editShown] : cases) {
        // Byte 4 is 25 so that the cell size lies inside its 20–40 range.
        writeConfig({standard, edit, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        TMindgridMainForm* frame = start();
        EXPECT_EQ(frame->ToolBar2->isVisible(), standardShown);
        EXPECT_EQ(frame->ToolBar3->isVisible(), editShown);

        // Storno leaves them; OK with both boxes checked shows both at once.
        inSettings([](Tnastaveniform& f) {
            f.CheckBox11->setChecked(true);
            f.CheckBox12->setChecked(true);
            f.BitBtn2->click();
        });
        EXPECT_EQ(frame->ToolBar2->isVisible(), standardShown);
        inSettings([](Tnastaveniform& f) {
            f.CheckBox11->setChecked(true);
            f.CheckBox12->setChecked(true);
            f.BitBtn1->click();
        });
        EXPECT_TRUE(frame->ToolBar2->isVisible());
        EXPECT_TRUE(frame->ToolBar3->isVisible());
        inSettings([](Tnastaveniform& f) {
            // CheckBox12 still shows the applied value, so only ToolBar2 hides.
            f.CheckBox11->setChecked(false);
            f.BitBtn1->click();
        });
        EXPECT_FALSE(frame->ToolBar2->isVisible());
        EXPECT_TRUE(frame->ToolBar3->isVisible());
        // Each case starts a fresh frame on its own file.
        destroyForms();
    }
}

TEST_F(FrameTest, DictionaryButtonsCallTheChooser) {
    start();
    QList<int> tags;
    // The test replaces the chooser with its own function to record the tags that the buttons
    // pass: 1 for Button1 and 2 for Button2.
    nastaveniform->chooseDictionaries = [&tags](int tag) { tags << tag; };
    nastaveniform->Button1->click();
    nastaveniform->Button2->click();
    EXPECT_EQ(tags, (QList<int>{1, 2}));
}
