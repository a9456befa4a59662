/*
 * Turns read and write failures into Czech messages, and converts paths between Qt strings and the
 * file system. readFailureText picks a sentence by the error's kind; for a line refused for its
 * text, it uses what expectedText says the line should have held. writeFailureCause maps the
 * content category and errno values to a short cause, which writeFailureText and
 * withWriteFailureCause put into whole sentences. No state is kept, so the functions can be called
 * in any order.
 */
#include "platform/ui/file_messages.h"

#include <QFile>

#include <cerrno>

// QFile::encodeName gives the file system's byte form of the name, kept unchanged through
// std::string; displayPath decodes the same bytes back with QFile::decodeName.
std::filesystem::path localPath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

QString displayPath(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

namespace {

// A number of bytes in megabytes with one decimal at most, rounded up, so
// that a file just over its limit never reads as the limit itself: "8", "8,1".
QString megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t megabyte = fileLimit::megabyte;
    const std::uint64_t rest = bytes % megabyte;
    std::uint64_t whole = bytes / megabyte;
    // Tenths are rounded up, so one byte over a whole number of megabytes gives whole = 8, rest =
    // 1, tenths = 1, and the text is "8,1" rather than "8".
    std::uint64_t tenths = (rest * 10 + megabyte - 1) / megabyte;
    // A rest just under a megabyte rounds up to ten tenths, which carries into the whole number:
    // "9", never "8,10".
    if (tenths == 10) {
        ++whole;
        tenths = 0;
    }
    QString text = QString::number(whole);
    if (tenths != 0) text += QLatin1Char(',') + QString::number(tenths);
    return text;
}

// What a line out of range may hold: "2 až 40", or "16777215, 255 nebo 0".
QString allowedValues(const FileError& error) {
    // With no list of allowed values, the line may hold any number from min to max.
    if (error.allowed.empty()) return QStringLiteral("%1 až %2").arg(error.min).arg(error.max);
    QString text;
    for (std::size_t i = 0; i < error.allowed.size(); ++i) {
        // Values are separated by commas, and "nebo" goes before the last one: {16777215, 255, 0}
        // gives "16777215, 255 nebo 0".
        if (i > 0) text += i + 1 == error.allowed.size() ? QStringLiteral(" nebo ") : QStringLiteral(", ");
        text += QString::number(error.allowed[i]);
    }
    return text;
}

// What a line refused for its text should have held, after "na řádku N".
QString expectedText(const FileError& error) {
    using E = FileError::Expected;
    switch (error.expected) {
    case E::TextWithoutControl:
        return QStringLiteral("má být text bez řídicích znaků, jako je CR nebo tabulátor");
    case E::CellText:
        return QStringLiteral("má být text políčka: nic, jeden znak, \"ch\" nebo \"@\"");
    case E::DigitCellText:
        return QStringLiteral("má být text políčka: nic, jedna číslice nebo \"@\"");
    case E::Digits:
        return QStringLiteral("má být číslo o 1 až %1 číslicích").arg(error.max);
    case E::PhraseLetters:
        return QStringLiteral("má být tajenka s nejvýše %1 různými písmeny").arg(error.max);
    case E::WordLetters:
        return QStringLiteral("má být slovo s nejvýše %1 písmeny, delší se do mřížky nevejde").arg(error.max);
    case E::PhraseLength:
        return QStringLiteral("má být tajenka s nejvýše %1 písmeny (mezery se nepočítají), delší se do mřížky "
                              "nevejde")
            .arg(error.max);
    case E::PhraseBlanks:
        return QStringLiteral("má být tajenka s nejvýše %1 mezerami").arg(error.max);
    // These two kinds have no sentence of their own. The empty result makes readFailureText fall
    // back to "chybný řádek N".
    case E::Unsaid:
    case E::Number:
        break;
    }
    return {};
}

}  // namespace

// The path and the line go in with one arg() call, so that a "%2" in a file
// name stays as it is.
QString readFailureText(const QString& path, const FileError& error) {
    const QString line = QString::number(error.line);
    switch (error.kind) {
    case FileError::Kind::CannotOpen:
        return QStringLiteral("Soubor %1 nelze otevřít.").arg(path);
    case FileError::Kind::EndOfFile:
        return QStringLiteral("Soubor %1 nelze načíst: končí předčasně, chybí v něm řádek %2.").arg(path, line);
    case FileError::Kind::NotANumber:
        return QStringLiteral("Soubor %1 nelze načíst: na řádku %2 má být číslo.").arg(path, line);
    case FileError::Kind::OutOfRange:
        // Only Expected::Number prints its bounds. Any other out-of-range line gets the sentence
        // without them.
        if (error.expected != FileError::Expected::Number)
            return QStringLiteral("Soubor %1 nelze načíst: číslo na řádku %2 je mimo povolený rozsah.").arg(path, line);
        return QStringLiteral("Soubor %1 nelze načíst: číslo na řádku %2 je mimo povolený rozsah (%3).")
            .arg(path, line, allowedValues(error));
    case FileError::Kind::TooLarge:
        return QStringLiteral("Soubor %1 je příliš velký (%2 MB), nejvýše lze načíst %3 MB.")
            .arg(path, megabytes(error.size), megabytes(error.limit));
    case FileError::Kind::OutOfMemory:
        return QStringLiteral("Soubor %1 nelze načíst: nedostatek paměti.").arg(path);
    // BadValue leaves the switch and is described by expectedText below.
    case FileError::Kind::BadValue:
        break;
    }
    const QString expected = expectedText(error);
    if (!expected.isEmpty()) return QStringLiteral("Soubor %1 nelze načíst: na řádku %2 %3.").arg(path, line, expected);
    return QStringLiteral("Soubor %1 nelze načíst: chybný řádek %2.").arg(path, line);
}

QString writeFailureCause(const WriteResult& result) {
    // The content category is tested first, so a refused content is never mistaken for an errno
    // value of the same number.
    if (result.error.category() == contentErrorCategory()) return QStringLiteral("obsah nelze v tomto formátu souboru uložit");
    // Only errors of these two categories are compared with errno constants. Other categories, or
    // unlisted values, fall through to the system's own text.
    if (result.error.category() == std::generic_category() || result.error.category() == std::system_category()) {
        switch (result.error.value()) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("na disku není dost místa");
        case EACCES:
        case EPERM:
            return QStringLiteral("chybí oprávnění k zápisu");
        case EROFS:
            return QStringLiteral("disk je jen pro čtení");
        case EFBIG:
            return QStringLiteral("soubor je příliš velký");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("složka, do které se ukládá, neexistuje");
        case EISDIR:
            return QStringLiteral("pod tímto jménem je složka");
        case ENAMETOOLONG:
            return QStringLiteral("jméno souboru je příliš dlouhé");
        case ENOMEM:
            return QStringLiteral("nedostatek paměti");
        default:
            break;
        }
    }
    // The error's message is read as local 8-bit text, so any message can be shown, even without a
    // cause of its own.
    return QStringLiteral("chyba systému (%1)").arg(QString::fromLocal8Bit(result.error.message()));
}

QString writeFailureText(const QString& path, const WriteResult& result) {
    QString text = QStringLiteral("Soubor %1 se nepodařilo uložit: %2.").arg(path, writeFailureCause(result));
    // Only when a file stood at the path before is there previous content to say was kept.
    if (result.hadFile) text += QStringLiteral(" Jeho dosavadní obsah zůstal beze změny.");
    return text;
}

QString withWriteFailureCause(const QString& message, const WriteResult& result) {
    // The cause is lower case with no full stop, so it can follow "Příčina:" and end the sentence
    // here.
    return message + QStringLiteral(" Příčina: ") + writeFailureCause(result) + QLatin1Char('.');
}
