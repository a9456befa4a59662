/*
 * Holds the fixed table of the four puzzle kinds and the small rules built on it: finding a kind
 * by number or by file extension, building chooser filters, completing paths with a kind's
 * extension, and taking a path back out of a window caption. The table is constant and shared by
 * every function here; documentKindInfo, documentKindOfPath and chosenDocumentFile walk it in
 * order. Path helpers look only at the part after the last "/", and documentFileToOpen and
 * chosenDocumentFile ask fileStandsAt whether a file is there. The letter-cell check limits a cell
 * to at most one byte or the digraph.
 */
#include "document/core/document_kinds.h"

#include <string>

namespace {

// What each kind lends to the frame. The Swedish crossword has no use for the
// "Tvorba" menu, and its two export actions are never enabled.
constexpr DocumentKindInfo kinds[] = {
    {wordSearchDocument, "Osmism\xECrka", "Osmism\xECrky", ".osm",  // Osmisměrka, Osmisměrky
     {"acVelikost", "acNavrhar", "aculoz", "aculozjako", "actisk", "acExport", "acExportObr"}, true},
    {crosswordDocument, "Klasick\xE1 k\xF8\xED\x9Eovka", "Klasick\xE9 k\xF8\xED\x9Eovky", ".kri",  // Klasická křížovka
     {"acVelikost", "acNavrhar", "aculoz", "aculozjako", "actisk", "acExport", "acExportObr"}, true},
    {crissCrossDocument, "Kris-kros", "Kris-krosy", ".krs",
     {"acVelikost", "acNavrhar", "aculoz", "aculozjako", "actisk", "acexport", "acExportObr"}, true},
    {swedishDocument, "\x8Av\xE9" "dsk\xE1 k\xF8\xED\x9Eovka", "\x8Av\xE9" "dsk\xE9 k\xF8\xED\x9Eovky", ".skr",  // Švédská křížovka
     {"Velikost", "acNavrhar", "uloz", "ulozjako", "print", "acExport", "acExportObr"}, false},
};

// The extension of the file name in `path`, from its last dot, in lower case;
// empty when the name has no dot.
std::string lowerCaseExtension(std::string_view path) {
    // Only the part after the last "/" counts, so in "dir.x/file" the dot in the folder name is
    // not taken and the result is empty.
    const auto slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return {};
    // The extension keeps its dot, as the table's extensions do: "UP.OSM" gives ".osm". Only ASCII
    // letters are lowered.
    std::string extension(name.substr(dot));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

}  // namespace

std::span<const DocumentKindInfo> documentKinds() { return kinds; }

bool isLetterCellText(std::string_view text, DigraphCase digraph) {
    // Empty and one-byte texts, which include the hidden mark "@", pass in either mode; lower-case
    // "ch" always passes.
    if (text.size() <= 1 || text == "ch") return true;
    // Only anyCase also accepts "CH", "Ch" and "cH".
    return digraph == DigraphCase::anyCase && text.size() == 2 && (text[0] == 'c' || text[0] == 'C') &&
           (text[1] == 'h' || text[1] == 'H');
}

std::string_view readLetterCell(LineCursor& lines, DigraphCase digraph) {
    const std::string_view text = lines.text();
    if (!isLetterCellText(text, digraph)) lines.refuse(FileError::Expected::CellText);
    return text;
}

const DocumentKindInfo* documentKindInfo(int kind) {
    // A linear search of the four rows; noDocument and any number outside the table give nullptr.
    for (const DocumentKindInfo& info : kinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

std::string chooserFilter(const DocumentKindInfo& kind) {
    const std::string pattern = "*" + std::string(kind.extension);
    return std::string(kind.filesName) + " (" + pattern + ")|" + pattern;
}

DocumentKind documentKindOfPath(std::string_view path) {
    // A name without a dot gives an empty extension, which matches no row, so the result is
    // noDocument.
    const std::string extension = lowerCaseExtension(path);
    for (const DocumentKindInfo& info : kinds)
        if (extension == info.extension) return info.kind;
    return noDocument;
}

std::string withDocumentExtension(std::string_view path, std::string_view extension) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string result(path);
    if (name.find(extension) == std::string_view::npos) result += extension;
    return result;
}

std::optional<std::string> pathFromCaption(std::string_view caption) {
    const std::size_t open = caption.find('(');
    const std::size_t close = caption.rfind(')');
    // The test close <= open + 1 refuses both "()" with nothing inside and a ")" that stands
    // before the "(": for "Kind ()" open is 5 and close is 6.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) return std::nullopt;
    return std::string(caption.substr(open + 1, close - open - 1));
}

std::filesystem::path documentFileToOpen(const std::filesystem::path& path, std::string_view extension) {
    // Both tests are needed: an existing "UP.OSM" is opened as it is, whereas the rule alone would
    // give "UP.OSM.osm", because its search is case-sensitive.
    if (lowerCaseExtension(path.string()) == extension && fileStandsAt(path)) return path;
    return withDocumentExtension(path.string(), extension);
}

std::filesystem::path chosenDocumentFile(const std::filesystem::path& chosen) {
    // No completion is tried for a name that already carries a known extension, even when no file
    // stands there.
    if (fileStandsAt(chosen) || documentKindOfPath(chosen.string()) != noDocument) return chosen;
    for (const DocumentKindInfo& info : kinds) {
        const std::filesystem::path completed = withDocumentExtension(chosen.string(), info.extension);
        // A kind whose extension the name already contains leaves the name unchanged, and that
        // name is already known to have no file, so it is skipped.
        if (completed != chosen && fileStandsAt(completed)) return completed;
    }
    return chosen;
}
