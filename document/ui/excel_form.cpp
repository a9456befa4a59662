/*
 * Exports a puzzle into an Excel workbook held by a small window. exportWorkbook checks the target
 * name, creates a Texcelform host, clears its two sheets, hands the workbook to `fill`, writes it
 * and then closes the host. TF1Book owns the Workbook and paints its current sheet the way a
 * spreadsheet shows one, with column names, row numbers, fills, texts and borders. Texcelform only
 * wraps TF1Book in a window that frees itself on close and supplies the failure messages.
 */
#include "document/ui/excel_form.h"

#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/export_target.h"
#include "platform/ui/file_messages.h"

#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

// Builds the QColor from the separate red, green and blue channels of a workbook Color.
QColor qtColour(Color colour) { return QColor(colors::redOf(colour), colors::greenOf(colour), colors::blueOf(colour)); }

// Pixel sizes of the painted sheet: a cell's width and height, and the width of the row-number
// strip on the left.
constexpr int columnWidth = 64;
constexpr int rowHeight = 17;
constexpr int headerWidth = 32;

}  // namespace

TF1Book::TF1Book(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("xls"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

// The current sheet as a spreadsheet shows it: column names above, row
// numbers on the left, then the cells with their fills, texts and borders.
void TF1Book::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The +1 also draws a column or row that is only partly visible: a width of 544 gives 544 / 64
    // + 1 = 9 columns.
    const int columns = width() / columnWidth + 1;
    const int rows = height() / rowHeight + 1;
    // Row 0 is the header row, and column 1 starts just right of the row numbers. For example, row
    // 2, column 3 gives x = 32 + 2·64 = 160 and y = 34.
    const auto cellBox = [](int row, int column) {
        return QRect(headerWidth + (column - 1) * columnWidth, rowHeight * row, columnWidth, rowHeight);
    };

    // The header strips are filled first so that the grid lines and labels are drawn over them.
    painter.fillRect(QRect(0, 0, width(), rowHeight), palette().button());
    painter.fillRect(QRect(0, 0, headerWidth, height()), palette().button());
    painter.setPen(palette().color(QPalette::Mid));
    for (int column = 1; column <= columns; ++column) {
        const QRect box = cellBox(0, column);
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(columnName(column)));
        painter.drawLine(box.topRight(), QPoint(box.right(), height()));
    }
    for (int row = 1; row <= rows; ++row) {
        painter.drawText(QRect(0, rowHeight * row, headerWidth, rowHeight), Qt::AlignCenter, QString::number(row));
        painter.drawLine(0, rowHeight * (row + 1) - 1, width(), rowHeight * (row + 1) - 1);
    }

    // Only cells inside the painted area are drawn; the others are skipped.
    for (const auto& [place, cell] : book_.cells(book_.currentSheet())) {
        const auto [row, column] = place;
        if (row > rows || column > columns) continue;
        // Shrinking the box by one pixel keeps the fill inside the grid lines.
        const QRect box = cellBox(row, column).adjusted(0, 0, -1, -1);
        const CellFormat& format = cell.format;
        if (format.pattern != patterns::none) painter.fillRect(box, qtColour(format.foreground));
        if (!cell.text.empty()) {
            QFont font = painter.font();
            font.setBold(format.font.bold);
            painter.setFont(font);
            painter.setPen(qtColour(format.font.color));
            painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, toQString(cell.text));
        }
        const auto side = [&](const CellSide& line, QPoint from, QPoint to) {
            if (line.style == borders::none) return;
            // Thick borders are drawn 2 pixels wide and every other style 1 pixel wide.
            painter.setPen(QPen(qtColour(line.color), line.style == borders::thick ? 2 : 1));
            painter.drawLine(from, to);
        };
        side(format.left, box.topLeft(), box.bottomLeft());
        side(format.right, box.topRight(), box.bottomRight());
        side(format.top, box.topLeft(), box.topRight());
        side(format.bottom, box.bottomLeft(), box.bottomRight());
    }
}

Texcelform::Texcelform(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("excelform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Export do Microsoft Excel"));
    resize(544, 375);
    xls = new TF1Book(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(xls);
}

void Texcelform::clearSheets() {
    Workbook& book = workbook();
    for (int sheet = 1; sheet <= 2; ++sheet) {
        book.setCurrentSheet(sheet);
        // A sheet with no used rows or columns is left alone. The loop ends with sheet 2 current,
        // which is what `fill` receives.
        if (book.lastRow() > 0 && book.lastColumn() > 0) book.clearRange(1, -1, book.lastRow(), -1);
    }
    xls->update();
}

WriteResult Texcelform::saveWorkbook(const QString& path) {
    xls->update();
    return writeWorkbook(workbook(), localPath(path));
}

QString Texcelform::writeFailure(const QString& path) {
    return QStringLiteral("Sešit nelze zapsat do souboru %1.").arg(QDir::toNativeSeparators(path));
}

QString Texcelform::writeFailure(const QString& path, const WriteResult& written) {
    return withWriteFailureCause(writeFailure(path), written);
}

WorkbookExport exportWorkbook(QWidget* parent, const QString& chosenPath, const std::function<void(Workbook&)>& fill) {
    // If the user declines to overwrite an existing file, the function returns before any host
    // window is made.
    const std::filesystem::path target = withWorkbookExtension(localPath(chosenPath));
    if (!exporttarget::mayWrite(parent, chosenPath, target)) return WorkbookExport::declined;

    auto* host = new Texcelform(parent);
    host->show();
    // Nothing when the puzzle could not be put into the workbook.
    std::optional<WriteResult> written;
    // An exception from clearing, filling or writing leaves `written` empty, so it ends up as the
    // generic write failure.
    try {
        host->clearSheets();
        fill(host->workbook());
        written = host->saveWorkbook(displayPath(target));
    } catch (const std::exception&) {
        written.reset();  // reported below like any other failure to write
    }
    // The host is closed, and so freed, in every case before the result is reported.
    host->close();
    if (written && *written) return WorkbookExport::written;
    const QString path = displayPath(target);
    // The message includes the writer's cause when a write result exists, and is the plain message
    // after an exception.
    desktop::warning(parent, written ? Texcelform::writeFailure(path, *written) : Texcelform::writeFailure(path));
    return WorkbookExport::failed;
}
