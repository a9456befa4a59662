// What every start of grilpad does before the user works: the leftovers of
// saves killed midway go, whether or not this run writes those files again.

#include "tests/frame/ui/frame_fixture.h"

#include "app/program_kinds.h"
#include "formstate/core/ini_file.h"
#include "stores/core/word_stores.h"
#include "support/core/killed_saves.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ProgramStartTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        registerProgramKinds();
        writeConfig({0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
};

TEST_F(ProgramStartTest, EveryStartRemovesWhatKilledSavesOfTheStoresSettingsAndWindowStateLeft) {
    const std::optional<fs::path> ini = formstate::iniFilePath("mindgrid.ini");
    ASSERT_TRUE(ini.has_value());
    fs::create_directories(ini->parent_path());
    std::vector<fs::path> leftovers{leftoverOfKilledSave(*ini)};
    for (const char* name :
         {"slovausr.slv", "legendy.sav", "osmslov.sav", "krislov.sav", "mindgrid.cfg", "velikosti.sav"})
        leftovers.push_back(leftoverOfKilledSave(folder / name));
    // A document's own leftovers go when it is opened, not before.
    const fs::path documents = leftoverOfKilledSave(folder / "hadanka.osm");

    start();
    for (const fs::path& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_TRUE(fs::exists(documents));
    EXPECT_FALSE(legendsLoaded) << "the clues are read when first used, and were not";
}

}  // namespace
