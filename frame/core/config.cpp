/*
 * Keeps the program's settings as one 16-byte record plus four live blocks and moves bytes between
 * them and the configuration file. liveByte maps each record index to its block in record order,
 * so the copy functions and the index accessors all reach the same bytes. loadConfig reads the
 * file, checks its length and only then replaces the record and the blocks. saveConfig writes
 * configRecord alone, so a change made in the live blocks reaches the file only after
 * liveBlocksToRecord.
 */
#include "frame/core/config.h"

#include "document/core/document_kinds.h"
#include "platform/core/folders.h"
#include "platform/core/textfile.h"

#include <algorithm>
#include <string>

ConfigRecord configRecord{};
FrameSettings frameSettings{};
CrosswordSettings crosswordSettings{};
CrissCrossSettings crissCrossSettings{};
WordSearchSettings wordSearchSettings{};

int FrameSettings::cellSize() const { return clampCellSize(bytes[4]); }

namespace {

// The live byte behind record byte `index`: the blocks follow each other in
// the order of the record.
std::uint8_t& liveByte(std::size_t index) {
    // Example: index 10 fails the first two tests and gives crissCrossSettings.bytes[1]. From 12
    // on, at() checks the range, so an index above 15 throws std::out_of_range instead of touching
    // memory past the array.
    if (index < 5) return frameSettings.bytes[index];
    if (index < 9) return crosswordSettings.bytes[index - 5];
    if (index < 12) return crissCrossSettings.bytes[index - 9];
    return wordSearchSettings.bytes.at(index - 12);
}

}  // namespace

std::uint8_t liveSetting(std::size_t index) { return liveByte(index); }

void setLiveSetting(std::size_t index, std::uint8_t value) { liveByte(index) = value; }

void recordToLiveBlocks() {
    for (std::size_t i = 0; i < configRecordSize; ++i) liveByte(i) = configRecord[i];
}

void liveBlocksToRecord() {
    for (std::size_t i = 0; i < configRecordSize; ++i) configRecord[i] = liveByte(i);
}

std::filesystem::path configFile() { return programFile("mindgrid.cfg"); }

std::optional<ConfigRecord> parseConfig(std::string_view bytes) {
    if (bytes.size() < configRecordSize) return std::nullopt;
    ConfigRecord record{};
    std::copy_n(bytes.begin(), configRecordSize, record.begin());
    return record;
}

std::string configBytes(const ConfigRecord& record) { return std::string(record.begin(), record.end()); }

ConfigOutcome loadConfig() {
    const auto bytes = readFileStart(configFile(), configRecordSize);
    if (!bytes) return ConfigOutcome::CannotOpen;
    const auto record = parseConfig(*bytes);
    if (!record) return ConfigOutcome::CannotRead;
    configRecord = *record;
    recordToLiveBlocks();
    return ConfigOutcome::Done;
}

ConfigOutcome saveConfig(WriteResult* written) {
    const WriteResult result = writeFileAtomic(configFile(), configBytes(configRecord));
    // The writer's result is handed out before the outcome is decided, so a caller receives it on
    // success too.
    if (written) *written = result;
    if (result) return ConfigOutcome::Done;
    // Neither the file nor a temporary beside it could be made or opened for
    // writing, or writing the record failed.
    return result.step == WriteResult::Step::open ? ConfigOutcome::CannotOpen : ConfigOutcome::CannotWrite;
}
