/*
 * Tests Tpictureform, which draws a word-search or crossword grid into an image from cell texts
 * and marks set by the caller, and saves that image as a bitmap. The caller sets gridCols,
 * gridRows, cellTexts and cellMarks and picks a style; showing the form or clicking Button1 then
 * draws. Spin boxes set the cell size, font size and bar half width, and check boxes choose
 * whether letters are filled in and whether secret cells get the colour from the colour combo. The
 * options are written to an ini file when the form closes and are restored the next time a form is
 * shown.
 */
#include "document/ui/picture_form.h"

#include "formstate/ui/color_combo.h"
#include "platform/core/textfile.h"
#include "platform/ui/export_target.h"
#include "platform/ui/file_messages.h"
#include "support/core/temp_folder.h"
#include "support/ui/scripted_desktop.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A 10 × 10 word search as its window hands it over: letters, and "@" with
// mark 1 in the hidden cells (here the cells of the first diagonal).
void fillWordSearch(Tpictureform& form) {
    form.gridCols = 10;
    form.gridRows = 10;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            // Cells on the diagonal are hidden: "@" with mark 1, so cell (1, 1) is hidden and cell
            // (1, 0) is open.
            const bool hidden = c == r;
            form.cellTexts[c][r] = hidden ? "@" : "W";
            form.cellMarks[c][r] = hidden ? 1 : 0;
        }
    form.setStyle(PictureStyle::plainGrid);
}

// The mask drops the alpha byte so that pixels compare as plain 0xRRGGBB.
QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Pixels that are not white inside a square of the picture.
int inkIn(const QImage& image, int left, int top, int size) {
    int ink = 0;
    for (int x = left; x < left + size; ++x)
        for (int y = top; y < top + size; ++y) ink += rgb(image, x, y) != 0xFFFFFF;
    return ink;
}

// Default cells are 30 pixels, so 10 cells give 300 × 300. Pixel (45, 45) lies in cell (1, 1),
// since 45 / 30 = 1, and x = 30 is the line between the first two columns.
TEST(PictureForm, AWordSearchAtTheDefaultsIsThreeHundredSquareWithBlackHiddenCells) {
    Tpictureform form;
    fillWordSearch(form);
    form.show();  // every showing draws at once

    const QImage& picture = form.picture();
    ASSERT_EQ(picture.size(), QSize(300, 300));
    EXPECT_EQ(rgb(picture, 45, 45), 0x000000u) << "hidden cell (1, 1)";
    EXPECT_EQ(rgb(picture, 75, 15), 0xFFFFFFu) << "an open cell's middle, no letter at the defaults";
    EXPECT_EQ(rgb(picture, 30, 15), 0x000000u) << "the cells' border";
    // This 28-pixel square sits inside open cell (1, 0) and leaves out its border lines.
    EXPECT_EQ(inkIn(picture, 31, 1, 28), 0) << "no letters at the defaults";
    ASSERT_NE(form.pictureImage, nullptr);
    EXPECT_EQ(form.ScrollBox1->widget(), form.pictureImage);
    EXPECT_EQ(form.pictureImage->size(), QSize(300, 300));
    // These controls belong to the crossword's secret cells and are off for the plain grid.
    EXPECT_FALSE(form.CheckBox2->isEnabled());
    EXPECT_FALSE(form.SpinEdit3->isEnabled());
    EXPECT_FALSE(form.ColorComboBox1->isEnabled());

    // "Vyplnit pole" and a redraw write the letters.
    form.CheckBox1->setChecked(true);
    // Cells of 40 pixels make 10 × 40 = 400, and pixel (60, 60) then lies in hidden cell (1, 1).
    form.SpinEdit1->setValue(40);
    form.Button1->click();
    ASSERT_EQ(form.picture().size(), QSize(400, 400));
    EXPECT_GT(inkIn(form.picture(), 41, 1, 38), 0);
    EXPECT_EQ(rgb(form.picture(), 60, 60), 0x000000u) << "hidden cells stay black, without text";
    form.close();
}

TEST(PictureForm, ACrosswordShowsItsSecretPhraseCellsInTheChosenColour) {
    Tpictureform form;
    form.gridCols = 3;
    form.gridRows = 1;
    form.cellTexts[0][0] = "a";
    form.cellTexts[1][0] = "b";
    form.cellMarks[1][0] = 2;
    form.cellMarks[2][0] = 1;
    form.rightBarMarks[0][0] = 0;
    form.setStyle(PictureStyle::crosswordGrid);
    form.CheckBox2->setChecked(true);
    form.Button1->click();

    const QImage& picture = form.picture();
    // Three cells of 30 pixels give 90 × 30. Cell 1 has mark 2 and shows the secret colour, and
    // cell 2 has mark 1 and is black.
    ASSERT_EQ(picture.size(), QSize(90, 30));
    EXPECT_EQ(rgb(picture, 45, 3), 0xC0C0C0u) << "silver by default";
    EXPECT_EQ(rgb(picture, 75, 15), 0x000000u);
    // Pixels 28 to 31 are black while 27 is white and 32 silver, so the bar spans the edge at x =
    // 30 at the default half width.
    EXPECT_EQ(rgb(picture, 28, 3), 0x000000u) << "the bar, 2 pixels either side of the edge";
    EXPECT_EQ(rgb(picture, 27, 3), 0xFFFFFFu);
    EXPECT_EQ(rgb(picture, 31, 3), 0x000000u);
    EXPECT_EQ(rgb(picture, 32, 3), 0xC0C0C0u);
    EXPECT_TRUE(form.CheckBox2->isEnabled());
    EXPECT_TRUE(form.SpinEdit3->isEnabled());
    EXPECT_TRUE(form.ColorComboBox1->isEnabled());

    // No style draws nothing: the picture stays.
    form.setStyle(PictureStyle::none);
    form.SpinEdit1->setValue(10);
    form.Button1->click();
    // With no style, a 10-pixel cell size would have given 30 × 10, but the old 90 × 30 picture
    // stays.
    EXPECT_EQ(form.picture().size(), QSize(90, 30));
}

TEST(PictureForm, TheBoxesHoldTheirRangesAndStoredValuesAreBroughtIntoThem) {
    Tpictureform form;
    EXPECT_EQ(form.options(), PictureOptions{});
    EXPECT_EQ(form.ColorComboBox1->readColorValue(), 0xC0C0C0);
    EXPECT_FALSE(form.ColorComboBox1->displayNames());

    PictureOptions stored;
    stored.cellSize = 0;
    stored.fontSize = 5000;
    stored.barHalfWidth = -7;
    stored.fillCells = true;
    stored.secretColor = colors::red;
    // setOptions clamps each value to its box: a cell size of 0 becomes 4, a font size of 5000
    // becomes 200 and a half width of -7 becomes 0.
    form.setOptions(stored);
    const PictureOptions shown = form.options();
    EXPECT_EQ((std::array{shown.cellSize, shown.fontSize, shown.barHalfWidth}), (std::array{4, 200, 0}));
    EXPECT_TRUE(shown.fillCells);
    EXPECT_EQ(shown.secretColor, colors::red);

    // The boxes clamp too: cell size at most 200, font size at least 1, half width at most 50.
    form.SpinEdit1->setValue(100000);
    EXPECT_EQ(form.SpinEdit1->value(), 200);
    form.SpinEdit2->setValue(0);
    EXPECT_EQ(form.SpinEdit2->value(), 1);
    form.SpinEdit3->setValue(51);
    EXPECT_EQ(form.SpinEdit3->value(), 50);
}

TEST(PictureForm, SavingWritesABitmapUnderTheRightName) {
    ScriptedDesktop desktop;
    TempFolder folder;
    Tpictureform form;
    fillWordSearch(form);
    // Draws first so that there is a picture to save.
    form.Button1Click();
    const auto path = [&](const char* name) { return displayPath(folder / name); };

    // Cancelled: nothing.
    form.Button2Click();
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // The two answers are used in order by the next two saves.
    desktop.answerFile(path("obrazek"));
    desktop.answerFile(path("PLAN.BMP"));
    form.Button2Click();
    form.Button2Click();
    // "obrazek" gets ".bmp" appended, while "PLAN.BMP" is kept as it is, upper-case ending
    // included.
    for (const char* name : {"obrazek.bmp", "PLAN.BMP"}) {
        QImage saved;
        ASSERT_TRUE(saved.load(path(name), "BMP")) << name;
        EXPECT_EQ(saved.size(), QSize(300, 300));
        EXPECT_EQ(rgb(saved, 45, 45), 0x000000u);
    }
    // Three choosers were opened, the cancelled one counted.
    EXPECT_EQ(desktop.fileCaptions.size(), 3);
    EXPECT_TRUE(desktop.boxes.isEmpty());

    // ".bmp" appended to a name whose file exists: asked first.
    desktop.answerFile(path("obrazek"));
    desktop.answerQuestion(false);
    folder.write("obrazek.bmp", "old");
    form.Button2Click();
    ASSERT_EQ(desktop.boxes.size(), 1);
    EXPECT_EQ(desktop.boxes[0].text, exporttarget::overwriteQuestion(path("obrazek.bmp")));
    EXPECT_EQ(folder.read("obrazek.bmp"), "old");

    // A folder that does not exist: told, and no file.
    const QString missing = path("gone/obrazek.bmp");
    desktop.answerFile(missing);
    form.Button2Click();
    ASSERT_EQ(desktop.boxes.size(), 2);
    EXPECT_EQ(desktop.boxes[1].kind, desktop::DesktopHooks::Box::Warning);
    EXPECT_EQ(desktop.boxes[1].text,
              QStringLiteral("Obrázek nelze uložit do souboru %1. Příčina: složka, do které se ukládá, neexistuje.")
                  .arg(missing));
    // The save does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

TEST(PictureForm, ItsOptionsComeBackInTheNextWindowBeforeItDraws) {
    const std::filesystem::path ini = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "mindgrid" / "mindgrid.ini";
    { Tpictureform neverShown; }
    // Just constructing and destroying a form must not create the ini file.
    EXPECT_FALSE(std::filesystem::exists(ini)) << "a window never shown writes nothing";

    {
        Tpictureform form;
        fillWordSearch(form);
        form.show();
        form.SpinEdit1->setValue(45);
        form.SpinEdit2->setValue(20);
        form.CheckBox1->setChecked(true);
        form.CheckBox2->setChecked(true);
        form.ColorComboBox1->writeColorValue(static_cast<int>(colors::red));
        form.Button3->click();  // "Zavřít okno": the dialog is done, no close event comes
        EXPECT_FALSE(form.isVisible());
    }
    // Reads at most 1 << 20 = 1,048,576 bytes.
    const auto bytes = readFileBytes(ini, 1 << 20);
    ASSERT_TRUE(std::holds_alternative<std::string>(bytes)) << "the close wrote the options";
    const std::string& saved = std::get<std::string>(bytes);
    EXPECT_NE(saved.find("[Okno exportu do obr]\r\nFormVersion=0\r\n"), std::string::npos) << saved;
    // SpinEdit3 was left alone and so is saved with its default of 2; red is saved as 255.
    EXPECT_NE(saved.find("Visible=0\r\nSpinEdit1_Value=45\r\nSpinEdit2_Value=20\r\nSpinEdit3_Value=2\r\n"
                         "CheckBox1_Checked=True\r\nCheckBox2_Checked=True\r\nColorComboBox1_ColorValue=255\r\n"),
              std::string::npos)
        << saved;

    Tpictureform again;
    // A new form still has default options, because the saved ones are applied only when it is
    // shown.
    EXPECT_EQ(again.options(), PictureOptions{}) << "restored at the showing, not before";
    fillWordSearch(again);
    again.show();
    EXPECT_EQ(again.SpinEdit1->value(), 45);
    EXPECT_EQ(again.SpinEdit2->value(), 20);
    EXPECT_TRUE(again.CheckBox1->isChecked());
    EXPECT_TRUE(again.CheckBox2->isChecked());
    EXPECT_EQ(again.ColorComboBox1->readColorValue(), static_cast<int>(colors::red));
    // 10 cells × the restored 45 pixels = 450, so the first drawing already used the saved
    // options.
    EXPECT_EQ(again.picture().size(), QSize(450, 450)) << "the first picture was drawn with the stored cell size";
    again.close();
}

}  // namespace
