/*
 * Implements a striped, hand-painted list on top of QTreeView, in three parts. CTarnListModel
 * holds rows of cells (text and an optional rating), each row with an image, a state image and
 * 64-bit data. CTarnHeader paints each heading through the style with a contrast-adjusted text
 * colour, or by hand. CTarnListDelegate paints each cell by its column's kind (text, gauge or
 * picture) and reports whether text was cut. CTarnList joins them, keeps one width rule per column
 * and recomputes widths on resizes, on column changes and, deferred, on content changes.
 */
#include "ui/tarn_list.h"

#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/artwork.h"
#include "ui/scheme_colors.h"

namespace elm {
namespace {

// The side of one image in the small-image strip: SmallImage cuts image i from x = 12 i.
constexpr int kSmallImageSize = 12;
constexpr int kCellPictureSize = 11;
constexpr int kTenStepWordLeft = 22;  // a ten-step rating's word starts after its swatch

QString TenStepWordText(int rating) {
    const std::string_view word = TenStepWord(rating);
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

QColor Palette(int entry) { return ToQColor(PaletteColor(entry)); }

// A framed box: dark top-left, light bottom-right.
void Frame(QPainter& p, const QRect& r) {
    p.setPen(ToQColor(kFrameDark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(ToQColor(kFrameLight));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QRect CenteredBox(const QRect& cell, int x, int w, int h) {
    // x counts from the cell's left edge, and the box is centred vertically: in a 20-pixel cell, a
    // 12-high box starts 4 pixels down.
    return QRect(cell.left() + x, cell.top() + (cell.height() - h) / 2, w, h);
}

// Cuts the text to `fit_width` less `margin` the way every list cell does, and draws it in `area`.
// True when the text had to be cut.
bool DrawFitted(QPainter& p, const QRect& area, const QString& text, int fit_width, int margin,
                Qt::Alignment align) {
    const QFontMetrics fm = p.fontMetrics();
    const std::string whole = text.toStdString();
    // FitText measures pieces with the font's horizontal advance. A result that differs from the
    // whole string is how a cut is detected.
    const std::string fitted = FitText(whole, fit_width, margin, [&fm](std::string_view s) {
        return fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    });
    p.drawText(area, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine),
               QString::fromStdString(fitted));
    return fitted != whole;
}

bool DrawTextFrom(QPainter& p, const QRect& cell, int x, const QString& text) {
    const QRect area = cell.adjusted(x, 0, 0, 0);
    // A cell with no room left after x counts as cut whenever it had text to show.
    if (area.width() <= 0) return !text.isEmpty();
    return DrawFitted(p, area, text, area.width(), 0, Qt::AlignLeft);
}

}  // namespace

// ---- model ----

int CTarnListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invisible root has children, so any valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CTarnListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CTarnListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const Row& r = rows_[static_cast<std::size_t>(index.row())];
    const auto c = static_cast<std::size_t>(index.column());
    // A row may hold fewer cells than there are columns; a missing cell reads as empty text.
    return c < r.cells.size() ? r.cells[c].text : QString();
}

QVariant CTarnListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return columns_[static_cast<std::size_t>(section)].heading;
    if (role == Qt::TextAlignmentRole) {
        // The alignment role carries the column's horizontal alignment, with vertical centring
        // added.
        return QVariant::fromValue(columns_[static_cast<std::size_t>(section)].align | Qt::AlignVCenter);
    }
    return {};
}

void CTarnListModel::SetColumnHeading(int column, const QString& heading) {
    if (column < 0 || column >= columnCount()) return;
    columns_[static_cast<std::size_t>(column)].heading = heading;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int CTarnListModel::InsertColumn(int column, const QString& heading, Qt::Alignment align) {
    // Out-of-range positions are clamped: -1 inserts first, and a position past the end appends.
    column = std::clamp(column, 0, columnCount());
    beginInsertColumns({}, column, column);
    columns_.insert(columns_.begin() + column, Column{heading, align});
    for (Row& r : rows_) {
        // Only rows reaching this column get a new empty cell, which keeps their later cells under
        // the same headings. Shorter rows already end before it.
        if (static_cast<std::size_t>(column) <= r.cells.size())
            r.cells.insert(r.cells.begin() + column, Cell{});
    }
    endInsertColumns();
    return column;
}

bool CTarnListModel::DeleteColumn(int column) {
    if (column < 0 || column >= columnCount()) return false;
    beginRemoveColumns({}, column, column);
    columns_.erase(columns_.begin() + column);
    for (Row& r : rows_) {
        // As on insertion, rows too short to have this cell are left alone.
        if (static_cast<std::size_t>(column) < r.cells.size()) r.cells.erase(r.cells.begin() + column);
    }
    endRemoveColumns();
    return true;
}

int CTarnListModel::InsertItem(int row, const QString& text, int image) {
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    Row r;
    // Every row gets at least one cell, so cells[0] exists even before any column is inserted.
    r.cells.resize(std::max<std::size_t>(1, columns_.size()));
    r.cells[0].text = text;
    r.image = image;
    rows_.insert(rows_.begin() + row, std::move(r));
    endInsertRows();
    return row;
}

void CTarnListModel::SetItemText(int row, int column, const QString& text) {
    SetCell(row, column, {text, {}});
}

void CTarnListModel::SetItemCell(int row, int column, const ListCell& cell) {
    if (const auto* rating = std::get_if<RatingCell>(&cell)) {
        // A rating also stores its value as the cell's text, so ItemText and CellValue see the
        // number.
        SetCell(row, column, {QString::number(rating->value), *rating});
    } else {
        SetCell(row, column, {QString::fromStdString(std::get<std::string>(cell)), {}});
    }
}

void CTarnListModel::SetCell(int row, int column, Cell cell) {
    if (row < 0 || row >= rowCount() || column < 0) return;
    auto& cells = rows_[static_cast<std::size_t>(row)].cells;
    // A cell past the row's end grows the row. A row out of range or a negative column is ignored.
    if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = std::move(cell);
    emit dataChanged(index(row, column), index(row, column));
}

const CTarnListModel::Cell* CTarnListModel::FindCell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return nullptr;
    const auto& cells = rows_[static_cast<std::size_t>(row)].cells;
    return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)]
                                                           : nullptr;
}

QString CTarnListModel::ItemText(int row, int column) const {
    const Cell* cell = FindCell(row, column);
    return cell ? cell->text : QString();
}

std::optional<RatingCell> CTarnListModel::ItemRating(int row, int column) const {
    const Cell* cell = FindCell(row, column);
    return cell ? cell->rating : std::nullopt;
}

void CTarnListModel::SetItemData(int row, qint64 data) {
    if (row >= 0 && row < rowCount()) rows_[static_cast<std::size_t>(row)].data = data;
}

qint64 CTarnListModel::ItemData(int row) const {
    // A row out of range reads as data 0.
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].data : 0;
}

void CTarnListModel::DeleteAllItems() {
    // A reset rather than row removals, so the view drops its selection. CTarnList answers a reset
    // with ForgetCutCells and the stripe update, not with FollowContents, which waits for rows to
    // be inserted.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CTarnListModel::DeleteItem(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void CTarnListModel::SortItems(const std::function<int(qint64, qint64)>& compare) {
    emit layoutAboutToBeChanged();
    // compare works as a three-way comparison on the rows' data only. stable_sort keeps rows that
    // compare equal in their present order.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&compare](const Row& a, const Row& b) { return compare(a.data, b.data) < 0; });
    emit layoutChanged();
}

Qt::Alignment CTarnListModel::ColumnAlignment(int column) const {
    if (column < 0 || column >= columnCount()) return Qt::AlignLeft;
    return columns_[static_cast<std::size_t>(column)].align;
}

// ---- header ----

CTarnHeader::CTarnHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    // Sections do not light up with the selected row, so choosing a row leaves the headings
    // unchanged.
    setHighlightSections(false);
}

void CTarnHeader::SetOwnerDraw(int section, bool on) {
    if (section < 0) return;
    // The flag vector grows on demand; a section never set reads as not owner-drawn.
    if (static_cast<std::size_t>(section) >= owner_draw_.size())
        owner_draw_.resize(static_cast<std::size_t>(section) + 1);
    owner_draw_[static_cast<std::size_t>(section)] = on;
    viewport()->update();
}

bool CTarnHeader::IsOwnerDraw(int section) const {
    return section >= 0 && static_cast<std::size_t>(section) < owner_draw_.size() &&
           owner_draw_[static_cast<std::size_t>(section)];
}

void CTarnHeader::NoteHeadingDrawn(int section, bool cut) const {
    // Called from const paint code, so the set records, for each section, whether it was cut at
    // its last paint.
    if (cut)
        cut_headings_.insert(section);
    else
        cut_headings_.erase(section);
}

std::vector<int> CTarnHeader::CutHeadings() const { return {cut_headings_.begin(), cut_headings_.end()}; }

void CTarnHeader::PaintStyledSection(QPainter* painter, const QRect& rect, int logical_index) const {
    if (!rect.isValid()) return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logical_index);
    option.rect = rect;
    // A style shades its headings from the button colour, often much lighter: the heading is
    // drawn once without its text, and the text takes a colour that reads on every shade the
    // style put behind it.
    QImage shades(rect.size(), QImage::Format_RGB32);
    // Filled with the button colour first, so any part the style leaves unpainted counts as that
    // colour. RGB32 is opaque, so every pixel is a shade for EachShade.
    shades.fill(option.palette.color(QPalette::Button));
    {
        QPainter bare_painter(&shades);
        QStyleOptionHeaderV2 bare = option;
        bare.rect = QRect(QPoint(0, 0), rect.size());
        bare.text.clear();
        bare.icon = QIcon();
        // Text, icon and sort arrow are removed, so only the background's shades are sampled.
        bare.sortIndicator = QStyleOptionHeader::None;
        style()->drawControl(QStyle::CE_Header, &bare, &bare_painter, this);
    }
    const int inset = std::min(3, rect.width() / 2);
    // Samples a one-pixel column down the middle, inset top and bottom: on a 24-high heading, rows
    // 3 to 20. The inset is capped by half the width, so a very narrow section samples nearer its
    // edges.
    const QRect middle(shades.width() / 2, inset, 1, shades.height() - 2 * inset);
    option.palette.setColor(QPalette::ButtonText,
                            ReadableOnShades(shades, middle, option.palette.color(QPalette::ButtonText)));
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}

void CTarnHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    if (!IsOwnerDraw(logical_index)) {
        PaintStyledSection(painter, rect, logical_index);
        // The style draws the text inside its header margins.
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const QString text =
            model() ? model()->headerData(logical_index, Qt::Horizontal).toString() : QString();
        // A styled heading counts as cut when its text plus both margins is wider than the
        // section, as with 90 + 2 x 4 > 95.
        NoteHeadingDrawn(logical_index,
                         painter->fontMetrics().horizontalAdvance(text) + 2 * margin > rect.width());
        return;
    }
    painter->save();
    painter->fillRect(rect, background_color);
    QRect text_rect = rect;
    // Two space widths on each side. ContentsWidth uses the same inset, so a fitted column holds
    // its heading.
    const int inset = 2 * painter->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    text_rect.adjust(inset, 0, -inset, 0);
    // While the mouse is down on this section, its text moves 1 right and 2 down to look pressed.
    if (pressed_ == logical_index) text_rect.translate(1, 2);
    const auto align =
        model()
            ? model()->headerData(logical_index, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>()
            : Qt::Alignment(Qt::AlignLeft);
    const QString text = model() ? model()->headerData(logical_index, Qt::Horizontal).toString() : QString();
    // text_color is adjusted to read on background_color, and the same ink draws the sort bar.
    const QColor ink = ReadableOn(background_color, text_color);
    painter->setPen(ink);
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, text_rect.width());
    // Cut means ElideRight replaced the end of the heading with an ellipsis.
    NoteHeadingDrawn(logical_index, elided != text);
    painter->drawText(
        text_rect,
        static_cast<int>((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine), elided);
    // The sorted column: a bar under its heading, which leaves the heading's room to its text.
    if (logical_index == sorted_section)
        painter->fillRect(rect.left() + 1, rect.bottom() - 2, rect.width() - 2, 2, ink);
    painter->restore();
}

void CTarnHeader::mousePressEvent(QMouseEvent* event) {
    // The section under the press, or -1 outside any section. The repaint shows the text shift at
    // once.
    pressed_ = logicalIndexAt(event->position().toPoint());
    viewport()->update();
    QHeaderView::mousePressEvent(event);
}

void CTarnHeader::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = -1;
    viewport()->update();
    QHeaderView::mouseReleaseEvent(event);
}

// ---- delegate ----

CTarnListDelegate::CTarnListDelegate(CTarnList* list) : QStyledItemDelegate(list), list_(list) {}

QSize CTarnListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // A column sized to its contents gets the room its text is painted with.
    const int width =
        index.isValid() ? list_->CellWidth(option.fontMetrics, index.row(), index.column()) : 80;
    // The width comes from CellWidth, the measure ContentsWidth also uses, so Qt's own fitting and
    // the list's agree; an invalid index gets 80. Rows are 16 pixels high, or the font height plus
    // 2 when that is more.
    return {width, std::max(16, option.fontMetrics.height() + 2)};
}

void CTarnListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QPainter& p = *painter;
    p.save();
    const int row = index.row();
    const bool highlighted = list_->RowHighlighted(row);
    // A highlighted row uses HighlightColor; any other row uses its stripe colour.
    const QColor back = highlighted ? list_->HighlightColor() : list_->StripeColor(row);
    // Whatever the scheme, the text reads on its row: stripes, selection and marker colours alike.
    const QColor text =
        ReadableOn(back, highlighted ? list_->palette().color(QPalette::Active, QPalette::HighlightedText)
                                     : list_->palette().color(QPalette::Text));
    p.fillRect(option.rect, back);
    p.setFont(option.font);
    bool cut = false;
    if (index.column() == 0) {
        // Column 0 draws the state image, the icon and the label; every other column is drawn by
        // its kind.
        cut = PaintFirstColumn(p, option.rect, row, text, back);
    } else {
        // Marker rows colour every column's text.
        QColor cell_text = text;
        if (!list_->marker_coloring_off) {
            // The marker is read from column 0's text, so a marked row colours every column.
            const auto marked = SplitMarker(list_->GetItemText(row, 0).toStdString());
            if (marked.marker != RowMarker::None) {
                // A highlighted marked row uses white instead of the marker colour. Either colour
                // is pushed until it reaches kMarkContrast against the row.
                cell_text =
                    ReadableOn(back, highlighted ? QColor(Qt::white) : ToQColor(MarkerColor(marked.marker)),
                               kMarkContrast);
            }
        }
        cut = PaintCell(p, option.rect, row, index.column(), cell_text);
    }
    // Recorded after every paint, so the cut set reflects what was last drawn.
    list_->NoteCellDrawn(row, index.column(), cut);
    // The focus frame is drawn once per row, around column 0's cell only, and only on the current
    // row.
    if (highlighted && list_->hasFocus() && !list_->suppress_highlight && index.column() == 0 &&
        list_->currentIndex().row() == row) {
        p.setPen(QPen(text, 1, Qt::DotLine));
        p.drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

bool CTarnListDelegate::PaintFirstColumn(QPainter& p, const QRect& cell, int row, const QColor& text,
                                         const QColor& back) const {
    const auto& r = list_->list_model().row(row);
    int x = cell.left();
    if (r.state_image > 0) {
        const QPixmap state = list_->StateImage(r.state_image);
        // A null state pixmap is skipped but still moves x by the state width, so labels line up
        // across rows.
        if (!state.isNull()) p.drawPixmap(x, cell.top() + (cell.height() - state.height()) / 2, state);
        x += list_->state_icon_width();
    }
    if (r.image >= 0) {
        const QPixmap icon = list_->SmallImage(r.image);
        const QRect box(x, cell.top() + (cell.height() - kSmallImageSize) / 2, kSmallImageSize,
                        kSmallImageSize);
        p.fillRect(box, back);
        if (!icon.isNull()) p.drawPixmap(box.topLeft(), icon);
        x += kSmallImageSize;
    }
    const std::string full = list_->GetItemText(row, 0).toStdString();
    MarkedText marked{RowMarker::None, full};
    if (!list_->marker_coloring_off) marked = SplitMarker(full);
    QColor color = text;
    if (marked.marker != RowMarker::None) {
        color = ReadableOn(
            back, list_->RowHighlighted(row) ? QColor(Qt::white) : ToQColor(MarkerColor(marked.marker)),
            kMarkContrast);
    }
    p.setPen(color);
    // The label is fitted against the room from x to the cell's right edge with 4 kept back, and
    // drawn from 2 pixels in. CellWidth adds the same 4.
    const int label_width = cell.right() + 1 - x;
    const QRect label(x + 2, cell.top(), label_width - 2, cell.height());
    return DrawFitted(p, label, QString::fromStdString(std::string(marked.text)), label_width, 4,
                      Qt::AlignLeft);
}

namespace {

// The gauges drawn for a value: a two-part bar, a swatch, a dot or pips, each with its text.
bool PaintGauge(QPainter& p, const QRect& cell, int kind, int v, const QColor& text) {
    switch (kind) {
        case kTwoPartBar: {
            // SplitBar gives the two lengths drawn from x = 6. Frames 25, 50, 75 and 100 wide mark
            // the scale, and the text starts at 109, just past the widest.
            const TwoPartBar bar = SplitBar(v);
            const int h = std::max(4, cell.height() - 6);
            p.fillRect(CenteredBox(cell, 6, bar.first, h), ToQColor(kBarFirst));
            p.fillRect(CenteredBox(cell, 6 + bar.first, bar.second, h), ToQColor(kBarSecond));
            for (const int w : {25, 50, 75, 100}) Frame(p, CenteredBox(cell, 6, w, h));
            p.setPen(text);
            return DrawTextFrom(p, cell, 109, QString::fromStdString(BarText(bar)));
        }
        case kRatingSwatch: {
            const QRect box = CenteredBox(cell, 6, 12, 12);
            p.fillRect(box, Palette(SwatchPaletteEntry(v)));
            Frame(p, box);
            p.setPen(text);
            return DrawTextFrom(p, cell, 22, QString::fromStdString(SwatchText(v)));
        }
        case kRatingDot: {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(ToQColor(kFrameDark));
            p.setBrush(Palette(DotPaletteEntry(v)));
            p.drawEllipse(CenteredBox(cell, 6, 10, 10));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(text);
            return DrawTextFrom(p, cell, 22, QString::fromStdString(DotText(v)));
        }
        case kPips: {
            int x = 6;
            const int count = PipCount(v);
            p.setPen(ToQColor(kFrameDark));
            for (int i = 0; i < count; ++i) {
                // Pips grow by 2 each, capped at the cell height less 2. In an 18-high cell they
                // are 2, 4, 6 and so on, and every pip from the eighth is 16.
                const int size = 2 + 2 * i > cell.height() - 2 ? cell.height() - 2 : 2 + 2 * i;
                // Pip i takes palette entry 2 i, never above 19.
                p.setBrush(Palette(std::min(2 * i, 19)));
                p.drawEllipse(CenteredBox(cell, x, size, size));
                x += size + 1;
            }
            p.setPen(text);
            // The text starts 4 pixels past the last pip.
            return DrawTextFrom(p, cell, x + 4, QString::number(v));
        }
    }
    return false;
}

// The pictures drawn for a value: a television set, the weather, a row of small pictures, a
// position or a class.
bool PaintPicture(QPainter& p, const QRect& cell, int kind, int v) {
    switch (kind) {
        case kTvPicture: {
            // The screen's convention: picture index times 100 plus the rank.
            // Picture 0 is a game nobody televises: no set is drawn for it.
            const int picture = v / 100;
            if (picture <= 0) break;
            p.drawPixmap(CenteredBox(cell, 6, kCellPictureSize, kCellPictureSize),
                         art::StripPicture(art::kTvStrip, picture));
            // v % 100 is the rank shown after "TV": 312 draws picture 3 and "TV 12".
            return DrawTextFrom(p, cell, 22, QStringLiteral("TV %1").arg(v % 100));
        }
        case kWeather: {
            const std::string w = WeatherText(v);
            // An empty weather text draws nothing; otherwise the picture index is v / 1000.
            if (w.empty()) break;
            p.drawPixmap(CenteredBox(cell, 6, kCellPictureSize, kCellPictureSize),
                         art::StripPicture(art::kWeatherStrip, v / 1000));
            return DrawTextFrom(p, cell, 22, QString::fromStdString(w));
        }
        case kSmallPicture: {
            // One picture per unit of the value, 12 pixels apart.
            for (int i = 0; i < std::min(v, 20); ++i) {
                // At most 20 are drawn, and none for 0 or less. This kind draws no text at all.
                p.drawPixmap(CenteredBox(cell, 6 + 12 * i, kCellPictureSize, kCellPictureSize),
                             art::StripPicture(art::kSmallStrip, 0));
            }
            break;
        }
        case kWidePicture:
            p.drawPixmap(CenteredBox(cell, 6, 30, 11), art::StripPicture(art::kPositionStrip, v));
            break;
        case kMediumPicture:
            p.drawPixmap(CenteredBox(cell, 6, 23, 11), art::StripPicture(art::kClassStrip, v));
            break;
    }
    // A picture is never reported as cut: only drawn text can be cut.
    return false;
}

}  // namespace

bool CTarnListDelegate::PaintCell(QPainter& p, const QRect& cell, int row, int column,
                                  const QColor& text) const {
    const QString s = list_->GetItemText(row, column);
    bool cut = false;
    // The numeric value is parsed from the text once and used by every gauge and picture.
    const int v = CellValue(s.toStdString());
    int kind = list_->KindOf(column);
    // Row 0 of such a column shows its text; every later row shows a two-part bar.
    if (kind == kBarAfterFirstRow) kind = row == 0 ? kPlainText : kTwoPartBar;
    // A ten-step column draws its rating cells as ratings; any other cell in it is text.
    const std::optional<RatingCell> rating = list_->DrawnRating(row, column);
    if (kind == kTenStepRating && !rating) kind = kPlainText;
    p.setPen(text);
    switch (kind) {
        case kTwoPartBar:
        case kRatingSwatch:
        case kRatingDot:
        case kPips:
            cut = PaintGauge(p, cell, kind, v, text);
            break;
        case kTvPicture:
        case kWeather:
        case kSmallPicture:
        case kWidePicture:
        case kMediumPicture:
            cut = PaintPicture(p, cell, kind, v);
            break;
        case kGridPicture:
            // v counts from 1 here: 1 draws picture 0, and 0 or less draws none. The text is
            // always drawn from x = 28.
            if (v > 0) p.drawPixmap(CenteredBox(cell, 2, 23, 11), art::StripPicture(art::kGridStrip, v - 1));
            cut = DrawTextFrom(p, cell, 28, s);
            break;
        case kRankedText: {
            // Names start after the badge's place whether or not the row has one, so they line up.
            const qint64 rank = list_->GetItemData(row);
            // The rank comes from the row's item data, not its text. Only ranks 1 to 50 get a
            // badge.
            if (rank >= 1 && rank <= 50)
                p.drawPixmap(CenteredBox(cell, 2, 23, 11),
                             art::StripPicture(art::kGridStrip, static_cast<int>(rank) - 1));
            const QRect area = cell.adjusted(28, 0, -6, 0);
            if (area.width() > 0) cut = DrawFitted(p, area, s, area.width(), 0, Qt::AlignLeft);
            break;
        }
        case kTenStepRating: {
            const int value = rating->value;
            const QRect box = CenteredBox(cell, 6, 12, 12);
            p.fillRect(box, Palette(TenStepPaletteEntry(value)));
            Frame(p, box);
            p.setPen(text);
            cut = DrawTextFrom(p, cell, kTenStepWordLeft, TenStepWordText(value));
            break;
        }
        default:
            // suppress_plain_text leaves plain cells blank and reports them as not cut.
            if (list_->suppress_plain_text) break;
            // Drawn 6 pixels in from each side and aligned as the column asks. The fit is measured
            // against the whole cell width less a 12-pixel margin.
            cut = DrawFitted(p, cell.adjusted(6, 0, -6, 0), s, cell.width(), 12,
                             list_->list_model().ColumnAlignment(column));
            break;
    }
    return cut;
}

// ---- list ----

CTarnList::CTarnList(QWidget* parent)
    : QTreeView(parent), header_(new CTarnHeader(this)), delegate_(new CTarnListDelegate(this)) {
    // The header and the delegate are created in the initializer with the list as their parent.
    setHeader(header_);
    setModel(&model_);
    setItemDelegate(delegate_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // With row selection and single selection, at most one row is ever selected, which
    // GetSelectedRow relies on.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Installing a header makes it unclickable while the view does not sort by itself; the
    // screens sort on a heading click, so the header stays clickable.
    header_->setSectionsClickable(true);
    header_->setStretchLastSection(false);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    // The background used before any scheme is set.
    background_ = palette().color(QPalette::Base);
    // Every change of the row count moves the colour below the rows to the next stripe.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&model_, signal, this, [this] { UpdateStripeBackground(); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { UpdateStripeBackground(); });
    connect(header_, &QHeaderView::sectionClicked, this, &CTarnList::columnClicked);
    // Every column has a width rule; a column inserted or removed moves the rules with it, and
    // the last column's fill follows.
    connect(
        &model_, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
            first = std::clamp(first, 0, static_cast<int>(rules_.size()));
            // New columns get default rules at the model's insert position, so each rule stays
            // with its column.
            rules_.insert(rules_.begin() + first, static_cast<std::size_t>(last - first + 1), ColumnRule{});
            ForgetCutCells();
            ApplyColumnWidths();
        });
    connect(&model_, &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // Removals that the rules do not cover are ignored.
                if (first < 0 || last >= static_cast<int>(rules_.size())) return;
                rules_.erase(rules_.begin() + first, rules_.begin() + last + 1);
                ForgetCutCells();
                ApplyColumnWidths();
            });
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&model_, signal, this, [this] {
            // Adding or removing rows can change column widths; FollowContents defers that work.
            ForgetCutCells();
            FollowContents();
        });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { ForgetCutCells(); });
    connect(&model_, &QAbstractItemModel::dataChanged, this, [this] { FollowContents(); });
    // Sorting moves rows away from their recorded cut cells, so the record is dropped.
    connect(&model_, &QAbstractItemModel::layoutChanged, this, [this] { ForgetCutCells(); });
    // A width given from outside (a drag on the header, or a screen sizing a column itself)
    // becomes the column's fixed width.
    connect(header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // applying_widths_ marks widths the list sets itself, and those do not become rules. A
        // drag to 150 makes the rule {150}, dropping any share or fit-contents setting.
        if (applying_widths_ || column < 0 || column >= static_cast<int>(rules_.size())) return;
        rules_[static_cast<std::size_t>(column)] = ColumnRule{size};
    });
    // A double-click or Enter on a row emits rowActivated with the row's number.
    connect(this, &QAbstractItemView::activated, this,
            [this](const QModelIndex& i) { emit rowActivated(i.row()); });
}

void CTarnList::SetColorScheme(const CColorScheme* scheme) {
    scheme_ = scheme;
    UpdateStripeBackground();
    viewport()->update();
}

int CTarnList::InsertColumn(int column, const QString& heading, Qt::Alignment align, int width) {
    const int c = model_.InsertColumn(column, heading, align);
    // The width becomes a fixed rule. rules_ has already grown through the columnsInserted
    // handler, which runs during the model's insert.
    SetColumnWidth(c, width);
    return c;
}

void CTarnList::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= static_cast<int>(rules_.size())) return;
    rules_[static_cast<std::size_t>(column)] = ColumnRule{width};
    ApplyColumnWidths();
}

int CTarnList::InsertItem(int row, const QString& text, int image) {
    return model_.InsertItem(row, text, image);
}

int CTarnList::GetSelectedRow() const {
    const auto rows = selectionModel()->selectedRows();
    // No selection gives -1.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CTarnList::SelectRow(int row) {
    if (row < 0 || row >= GetItemCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = model_.index(row, 0);
    // Makes the row current and the only selection. This emits selectionChanged, which the
    // dialogs' button handlers follow.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CTarnList::KindOf(int column) const {
    if (column < 1) return kPlainText;
    // Column 0 is always plain text. Columns past the end of column_kinds share its last slot.
    return column_kinds[static_cast<std::size_t>(std::min(column, kColumnKindSlots - 1))];
}

std::optional<RatingCell> CTarnList::DrawnRating(int row, int column) const {
    if (KindOf(column) != kTenStepRating) return std::nullopt;
    const std::optional<RatingCell> rating = GetItemRating(row, column);
    // A rating outside the ten-step range counts as no rating, so the cell is drawn as text.
    return rating && IsTenStepRating(rating->value) ? rating : std::nullopt;
}

void CTarnList::SetSmallImages(const QPixmap& strip) {
    small_images_ = strip;
    viewport()->update();
}

void CTarnList::SetStateImages(const QPixmap& strip, int width) {
    state_images_ = strip;
    // A null strip sets the width to 0, so rows with a state image take no room for it.
    state_width_ = strip.isNull() ? 0 : width;
    viewport()->update();
}

QPixmap CTarnList::SmallImage(int index) const {
    if (small_images_.isNull() || index < 0) return {};
    const QRect r(index * kSmallImageSize, 0, kSmallImageSize, kSmallImageSize);
    // An index past the strip's end gives a null pixmap, not part of an image: in a 120-wide
    // strip, index 9 covers 108 to 119 and index 10 is null.
    return small_images_.rect().contains(r) ? small_images_.copy(r) : QPixmap();
}

QPixmap CTarnList::StateImage(int index) const {
    if (state_images_.isNull() || state_width_ <= 0) return {};
    const QRect r(index * state_width_, 0, state_width_, state_images_.height());
    // State images work the same way, each as tall as its strip.
    return state_images_.rect().contains(r) ? state_images_.copy(r) : QPixmap();
}

void CTarnList::SetHeaderItemOwnerDraw(int column) {
    header_->SetOwnerDraw(column, true);
    // Owner-drawn headings use a fixed text colour, and the scheme's first list colour as
    // background when a scheme is set.
    header_->text_color = ToQColor(0x2F2F2F);
    if (scheme_ != nullptr) header_->background_color = SchemeColor(*scheme_, CColorScheme::ListOne);
    header_->viewport()->update();
}

void CTarnList::SetSortedColumn(int column) {
    header_->sorted_section = column;
    header_->viewport()->update();
}

void CTarnList::UpdateStripeBackground() {
    if (scheme_ == nullptr) return;
    // Below the last row comes the colour the next row would take.
    background_ = ToQColor(scheme_->colors[static_cast<std::size_t>(StripeSlotBelow(GetItemCount()))]);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, background_);
    pal.setColor(QPalette::Window, background_);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    viewport()->update();
}

void CTarnList::SetColumnShare(int column, int part, int whole, bool keep_scroll_room) {
    if (column < 0 || column >= static_cast<int>(rules_.size()) || whole <= 0) return;
    // A share rule replaces any fixed width and clears fit-contents.
    rules_[static_cast<std::size_t>(column)] = ColumnRule{0, part, whole, keep_scroll_room};
    ApplyColumnWidths();
}

void CTarnList::SetLastColumnFills(bool on) {
    last_column_fills_ = on;
    ApplyColumnWidths();
}

void CTarnList::SetColumnFitsContents(int column, bool on) {
    if (column < 0 || column >= static_cast<int>(rules_.size())) return;
    rules_[static_cast<std::size_t>(column)].fit_contents = on;
    ApplyColumnWidths();
}

void CTarnList::SetColumnTakesRest(int column) {
    rest_column_ = column;
    ApplyColumnWidths();
}

int CTarnList::ContentsWidth(int column) const {
    if (column < 0 || column >= model_.columnCount()) return 0;
    // The heading's insets are those the header paints with; the cells' margins those of the
    // delegate: 4 after a first-column label that starts 2 in, 12 around any other text.
    const QFontMetrics head(header_->font());
    const QString heading = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // Matches the inset each header paint path uses, so a fitted column holds its heading.
    const int inset = header_->IsOwnerDraw(column)
                          ? 2 * head.horizontalAdvance(QLatin1Char(' '))
                          : style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_);
    // An empty heading asks for no width.
    int widest = heading.isEmpty() ? 0 : head.horizontalAdvance(heading) + 2 * inset + 2;
    const QFontMetrics cells(font());
    // Measures every row, so each fitted column costs one measure per row every time widths are
    // applied.
    for (int r = 0; r < GetItemCount(); ++r) widest = std::max(widest, CellWidth(cells, r, column));
    return widest;
}

int CTarnList::CellWidth(const QFontMetrics& metrics, int row, int column) const {
    // A drawn rating is measured as its word plus the swatch before it.
    if (const auto rating = DrawnRating(row, column))
        return kTenStepWordLeft + metrics.horizontalAdvance(TenStepWordText(rating->value));
    const QString text = GetItemText(row, column);
    // Any other column measures its text plus 12 for margins; empty text measures 0.
    if (column > 0) return text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 12;
    const CTarnListModel::Row& r = model_.row(row);
    const QString shown = marker_coloring_off
                              ? text
                              : QString::fromStdString(std::string(SplitMarker(text.toStdString()).text));
    int x = 0;
    if (r.state_image > 0) x += state_width_;
    if (r.image >= 0) x += kSmallImageSize;
    // Column 0 adds room for the state image and the icon to the label without its marker, plus 4.
    // An icon row whose label is 30 pixels wide needs 12 + 30 + 4 = 46.
    return x + metrics.horizontalAdvance(shown) + 4;
}

namespace {

// A list whose window can grow no further may still cut a share column while another is wider
// than its texts: the columns wider than they need (`need` not -1) give of their spare room, in
// proportion, to those that are cut, until each is whole or nothing is left to give.
void LendSpareWidth(std::vector<int>& widths, const std::vector<int>& need) {
    const std::size_t columns = widths.size();
    long long short_by = 0, spare = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        // need of -1 marks a column that neither gives nor takes.
        if (need[c] < 0) continue;
        const int gap = need[c] - widths[c];
        if (gap > 0) short_by += gap;
        if (gap < 0) spare -= gap;
    }
    // Only as much moves as both sides allow: columns short by 50 in all, with 30 to spare, are
    // lent 30.
    const long long lent = std::min(short_by, spare);
    if (lent <= 0) return;
    long long taken = 0, given = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        if (need[c] < 0) continue;
        const int gap = need[c] - widths[c];
        if (gap < 0) {
            // Each donor gives in proportion to its surplus, and each cut column receives in
            // proportion to its shortfall. Integer division rounds both down.
            const auto take = static_cast<int>(-gap * lent / spare);
            widths[c] -= take;
            taken += take;
        } else if (gap > 0) {
            const auto give = static_cast<int>(gap * lent / short_by);
            widths[c] += give;
            given += give;
        }
    }
    // What the rounding kept back goes to the first columns still cut.
    for (std::size_t c = 0; c < columns && taken > given; ++c) {
        if (need[c] < 0) continue;
        // With 10 to spare and columns short by 5 and 6, the shares are 4 and 5. The 1 left over
        // goes to the first column, whose remaining gap is 1.
        const auto more = static_cast<int>(std::min<long long>(taken - given, need[c] - widths[c]));
        if (more > 0) {
            widths[c] += more;
            given += more;
        }
    }
}

}  // namespace

int CTarnList::RuleWidth(const ColumnRule& rule) const {
    // A share rule takes part of whole of the client width through ColumnWidth; a fixed rule takes
    // its width. A negative result becomes 0.
    const int width = rule.whole <= 0 ? rule.width
                                      : ColumnWidth(rule.part, rule.whole, 0, ClientWidth(),
                                                    rule.keep_scroll_room, ScrollBarWidth());
    return std::max(0, width);
}

void CTarnList::ApplyColumnWidths() {
    // Stops re-entry: setColumnWidth below can resize the viewport, which calls back here through
    // viewportEvent.
    if (applying_widths_) return;
    applying_widths_ = true;
    const int columns = std::min(model_.columnCount(), static_cast<int>(rules_.size()));
    int last = -1;
    int used = 0;
    std::vector<int> widths(static_cast<std::size_t>(std::max(columns, 0)), 0);
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c)) continue;
        const ColumnRule& rule = rules_[static_cast<std::size_t>(c)];
        int width = RuleWidth(rule);
        // A fit-contents column is never narrower than its contents, but its rule may make it
        // wider.
        if (rule.fit_contents) width = std::max(width, ContentsWidth(c));
        widths[static_cast<std::size_t>(c)] = width;
        last = c;
    }
    // Lending happens only while the list's width follows its contents, and only among share
    // columns.
    if (contents_width_limit_ > 0) {
        std::vector<int> need(widths.size(), -1);
        for (int c = 0; c < columns; ++c) {
            const ColumnRule& rule = rules_[static_cast<std::size_t>(c)];
            if (!isColumnHidden(c) && rule.whole > 0) need[static_cast<std::size_t>(c)] = ContentsWidth(c);
        }
        LendSpareWidth(widths, need);
    }
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c)) continue;
        setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        // What the header gave it: a width below its least section size is raised to that.
        used += columnWidth(c);
    }
    int rest =
        rest_column_ >= 0 && rest_column_ < columns && !isColumnHidden(rest_column_) ? rest_column_ : -1;
    // An explicit rest column wins. Otherwise, when last_column_fills_ is on, the last visible
    // column fills.
    if (rest < 0 && last_column_fills_) rest = last;
    // The viewport is the room the rows have: it leaves out a vertical scroll bar once one shows.
    if (rest >= 0) {
        const int others = used - columnWidth(rest);
        // The rest column only grows: a 400-pixel viewport with 300 taken by the others makes it
        // at least 100, but a wider column keeps its width.
        setColumnWidth(rest, std::max(columnWidth(rest), viewport()->width() - others));
    }
    applying_widths_ = false;
}

void CTarnList::FollowContents() {
    // A column sized to its texts, and a list whose width follows them, follow the texts once the
    // screen has filled the rows.
    if (contents_pending_ ||
        (contents_width_limit_ <= 0 &&
         std::none_of(rules_.begin(), rules_.end(), [](const ColumnRule& r) { return r.fit_contents; })))
        return;
    // Set before posting, so further changes in the same pass post nothing more. SettleContents
    // clears it when the queued call runs.
    contents_pending_ = true;
    // Queued, so a screen that inserts many rows causes one measuring pass once control returns to
    // the event loop.
    QMetaObject::invokeMethod(
        this, [this] { SettleContents(); }, Qt::QueuedConnection);
}

void CTarnList::SettleContents() {
    if (!contents_pending_) return;
    contents_pending_ = false;
    UpdateContentsMinimumWidth();
    ApplyColumnWidths();
}

void CTarnList::SetWidthFollowsContents(int most) {
    // The minimum the list had before following its contents is saved on the first call only and
    // stays the floor.
    if (contents_width_limit_ <= 0) own_minimum_width_ = minimumWidth();
    contents_width_limit_ = most;
    UpdateContentsMinimumWidth();
}

void CTarnList::UpdateContentsMinimumWidth() {
    if (contents_width_limit_ <= 0) return;
    // The client width at which each share column is as wide as its contents.
    int needed = 0;
    const int columns = std::min(model_.columnCount(), static_cast<int>(rules_.size()));
    for (int c = 0; c < columns; ++c) {
        const ColumnRule& rule = rules_[static_cast<std::size_t>(c)];
        if (isColumnHidden(c) || rule.whole <= 0 || rule.part <= 0) continue;
        // Rounded up: a column needing 100 at a share of 30 of 100 needs a client width of (10000
        // + 29) / 30 = 334.
        const int client = (ContentsWidth(c) * rule.whole + rule.part - 1) / rule.part;
        needed = std::max(needed, client + (rule.keep_scroll_room ? ScrollBarWidth() : 0));
    }
    // Adds both frames and 1, and never exceeds the limit.
    const int wanted = std::min(contents_width_limit_, needed + 2 * frameWidth() + 1);
    setMinimumWidth(std::max(own_minimum_width_, wanted));
}

// Keyed by row and column. ForgetCutCells drops the whole record when rows or columns shift.
void CTarnList::NoteCellDrawn(int row, int column, bool cut) {
    if (cut)
        cut_cells_.insert({row, column});
    else
        cut_cells_.erase({row, column});
}

int CTarnList::ScrollBarWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// The width inside the frame, scroll bar included.
int CTarnList::ClientWidth() const { return width() - 2 * frameWidth(); }

QColor CTarnList::StripeColor(int row) const {
    // Without a scheme, every row uses the palette's base colour.
    if (scheme_ == nullptr) return palette().color(QPalette::Base);
    return ToQColor(scheme_->colors[static_cast<std::size_t>(StripeSlot(row))]);
}

QColor CTarnList::HighlightColor() const {
    // A chosen row keeps the system's highlight, darkened or lightened where its white text
    // would not read on it.
    return ReadableOn(palette().color(QPalette::Active, QPalette::HighlightedText),
                      palette().color(QPalette::Active, QPalette::Highlight));
}

bool CTarnList::RowHighlighted(int row) const {
    if (suppress_highlight) return false;
    // Without focus, the selection shows only when show_selection_always is set.
    if (!hasFocus() && !show_selection_always) return false;
    return selectionModel() != nullptr && selectionModel()->isRowSelected(row, {});
}

void CTarnList::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    // The delegate paints every cell, selection included, so the style's own row painting is skipped;
    // the part of the row right of the last column continues the row's colour.
    QStyleOptionViewItem opt = option;
    const int columns = model_.columnCount();
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c)) continue;
        opt.rect = QRect(columnViewportPosition(c), option.rect.top(), columnWidth(c), option.rect.height());
        // Each visible column is painted straight through the delegate, one cell rect at a time.
        delegate_->paint(painter, opt, model_.index(index.row(), c));
    }
    // Where the last column ends; beyond it, the row's colour continues to the viewport's edge.
    const int right = columns > 0 ? columnViewportPosition(columns - 1) + columnWidth(columns - 1) : 0;
    if (right < viewport()->width()) {
        const QColor fill = RowHighlighted(index.row()) ? HighlightColor() : StripeColor(index.row());
        painter->fillRect(QRect(right, option.rect.top(), viewport()->width() - right, option.rect.height()),
                          fill);
    }
}

void CTarnList::paintEvent(QPaintEvent* event) {
    // The area below the last row continues the stripes in the colour the next row would have;
    // painted here rather than kept in the palette, so a scheme changed in place and rows
    // added or removed by any screen are followed at once.
    if (scheme_ != nullptr) {
        // Painted before QTreeView draws the rows, so the rows cover it and only the space below
        // them keeps this colour.
        QPainter painter(viewport());
        painter.fillRect(
            event->rect(),
            ToQColor(scheme_->colors[static_cast<std::size_t>(StripeSlotBelow(GetItemCount()))]));
    }
    QTreeView::paintEvent(event);
}

void CTarnList::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    // Runs after the base class has resized the viewport, so the widths follow the new size.
    ApplyColumnWidths();
}

void CTarnList::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // Widths are applied again once the list is shown, when the viewport has its real size.
    ApplyColumnWidths();
}

bool CTarnList::viewportEvent(QEvent* event) {
    const bool handled = QTreeView::viewportEvent(event);
    // A vertical scroll bar that comes or goes changes the room of the last column.
    if (event->type() == QEvent::Resize) ApplyColumnWidths();
    return handled;
}

void CTarnList::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // Repaints because the row highlight and the focus frame both depend on focus
    // (RowHighlighted).
    viewport()->update();
}

void CTarnList::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace elm
