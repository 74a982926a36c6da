#pragma once
// The report list every screen uses: rows striped in the scheme's list colours, a full-width
// highlight, marker rows and the cell kinds (bars, ratings, pips, small pictures). It is a
// model/view list with one delegate painting the cells, so long lists stay smooth.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "files/game_options.h"
#include "shell/list_rules.h"

namespace elm {

// The rows of a report list: texts or ratings per column, the screen's item data and the row's
// icons.
class CTarnListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Cell {
        QString text;                      // a rating cell's is its number
        std::optional<RatingCell> rating;  // set for a rating cell
    };
    struct Row {
        std::vector<Cell> cells;
        qint64 data = 0;
        int image = -1;       // index in the small image strip, -1 for none
        int state_image = 0;  // index in the state image strip, drawn when above 0
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int InsertColumn(int column, const QString& heading, Qt::Alignment align);
    // Removes one column (a screen that changes its columns by mode); false when there is none.
    bool DeleteColumn(int column);
    // A screen that shows another figure in a column renames it.
    void SetColumnHeading(int column, const QString& heading);
    int InsertItem(int row, const QString& text, int image);
    void SetItemText(int row, int column, const QString& text);
    // A text cell, or a rating cell that a ten-step rating column draws as its word.
    void SetItemCell(int row, int column, const ListCell& cell);
    QString ItemText(int row, int column) const;
    std::optional<RatingCell> ItemRating(int row, int column) const;
    void SetItemData(int row, qint64 data);
    qint64 ItemData(int row) const;
    void DeleteAllItems();
    void DeleteItem(int row);
    // Orders the rows with the screen's compare routine (negative: a before b), keeping the
    // order of rows that compare equal.
    void SortItems(const std::function<int(qint64, qint64)>& compare);

    const Row& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
    Qt::Alignment ColumnAlignment(int column) const;

private:
    struct Column {
        QString heading;
        Qt::Alignment align;
    };
    void SetCell(int row, int column, Cell cell);
    const Cell* FindCell(int row, int column) const;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

// The header, drawn in the scheme's colours for the items the screen makes owner-drawn.
class CTarnHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CTarnHeader(QWidget* parent = nullptr);
    QColor text_color{0, 0, 0};
    QColor background_color{0x7F, 0x7F, 0x7F};
    // The section the list is sorted by, underlined; -1 for none.
    int sorted_section = -1;
    void SetOwnerDraw(int section, bool on);
    bool IsOwnerDraw(int section) const;
    // The sections whose heading did not fit when last painted.
    std::vector<int> CutHeadings() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void NoteHeadingDrawn(int section, bool cut) const;
    // A heading the style draws, its text in a colour that reads on the style's shades.
    void PaintStyledSection(QPainter* painter, const QRect& rect, int logical_index) const;

    std::vector<bool> owner_draw_;
    int pressed_ = -1;
    mutable std::set<int> cut_headings_;
};

class CTarnList;

class CTarnListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CTarnListDelegate(CTarnList* list);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Each returns true when the cell's text had to be cut to fit.
    bool PaintFirstColumn(QPainter& p, const QRect& cell, int row, const QColor& text,
                          const QColor& back) const;
    bool PaintCell(QPainter& p, const QRect& cell, int row, int column, const QColor& text) const;
    CTarnList* list_;
};

// The widest a list lets its contents make it: its window still fits a 1024-pixel screen.
inline constexpr int kListWidthLimit = 980;

class CTarnList : public QTreeView {
    Q_OBJECT
public:
    explicit CTarnList(QWidget* parent = nullptr);

    void SetColorScheme(const CColorScheme* scheme);
    const CColorScheme* color_scheme() const { return scheme_; }

    int InsertColumn(int column, const QString& heading, Qt::Alignment align = Qt::AlignLeft, int width = 80);
    // A fixed width in pixels; it stays when the list changes size.
    void SetColumnWidth(int column, int width);
    bool DeleteColumn(int column) { return model_.DeleteColumn(column); }
    int InsertItem(int row, const QString& text, int image = -1);
    void SetItemText(int row, int column, const QString& text) { model_.SetItemText(row, column, text); }
    void SetItemCell(int row, int column, const ListCell& cell) { model_.SetItemCell(row, column, cell); }
    QString GetItemText(int row, int column) const { return model_.ItemText(row, column); }
    // The rating of a rating cell; none for a text cell.
    std::optional<RatingCell> GetItemRating(int row, int column) const {
        return model_.ItemRating(row, column);
    }
    void SetItemData(int row, qint64 data) { model_.SetItemData(row, data); }
    qint64 GetItemData(int row) const { return model_.ItemData(row); }
    int GetItemCount() const { return model_.rowCount(); }
    void DeleteAllItems() { model_.DeleteAllItems(); }
    void DeleteItem(int row) { model_.DeleteItem(row); }
    void SortItems(const std::function<int(qint64, qint64)>& compare) { model_.SortItems(compare); }
    int GetSelectedRow() const;
    void SelectRow(int row);

    // Column kinds: entry n is the kind of column n (n from 1); columns past 19 use entry 19.
    std::array<int, kColumnKindSlots> column_kinds{};
    int KindOf(int column) const;

    bool marker_coloring_off = false;
    bool suppress_plain_text = false;
    bool suppress_highlight = false;
    bool show_selection_always = true;

    // Small images (12 x 12 strip, one picture per index) and state images.
    void SetSmallImages(const QPixmap& strip);
    void SetStateImages(const QPixmap& strip, int width);
    int state_icon_width() const { return state_width_; }
    QPixmap SmallImage(int index) const;
    QPixmap StateImage(int index) const;

    void SetHeaderItemOwnerDraw(int column);
    // Marks the heading of the column the rows are sorted by (-1: none).
    void SetSortedColumn(int column);
    // The area below the rows continues the stripes: the colour the next row would have.
    void UpdateStripeBackground();
    QColor background_color() const { return background_; }

    // Gives a column `part` of `whole` of the list's client width (ColumnWidth), optionally
    // keeping room for a vertical scroll bar. The share holds: the width follows the list's
    // width whenever the list is laid out, shown or resized.
    void SetColumnShare(int column, int part, int whole, bool keep_scroll_room);
    // A column that is never narrower than its heading and its widest text (on top of its
    // width or share).
    void SetColumnFitsContents(int column, bool on = true);
    // The column that takes the room the other columns leave (never less than its own width or
    // share); without one, the last column does when it fills.
    void SetColumnTakesRest(int column);
    // Makes the list ask its window for the width at which every column's share shows that
    // column's heading and texts whole, never more than `most` pixels (a screen keeps fitting a
    // small desktop) and never less than the list's own minimum.
    void SetWidthFollowsContents(int most);
    // The width the column needs to show its heading and every cell's text whole.
    int ContentsWidth(int column) const;
    // The width one cell needs to show its text whole, in the list's font.
    int CellWidth(const QFontMetrics& metrics, int row, int column) const;
    // Whether the last column is widened to the list's right edge when there is room (on by
    // default); it never gets narrower than its own width or share.
    void SetLastColumnFills(bool on);
    bool last_column_fills() const { return last_column_fills_; }
    // Gives every column its width again: shares from the current client width, then the fill.
    void ApplyColumnWidths();
    // Does now what the list would do for its texts once the screen's event loop runs: its
    // window takes its final width before it is shown.
    void SettleContents();

    // The cells (row, column) whose text did not fit when they were last painted.
    std::vector<std::pair<int, int>> CutCells() const { return {cut_cells_.begin(), cut_cells_.end()}; }
    void NoteCellDrawn(int row, int column, bool cut);

    // Width available to ColumnWidth: the client width, with the room of a vertical scroll bar.
    int ClientWidth() const;
    int ScrollBarWidth() const;

    CTarnHeader* header_control() const { return header_; }
    CTarnListModel& list_model() { return model_; }
    const CTarnListModel& list_model() const { return model_; }

    QColor StripeColor(int row) const;
    // The fill of a chosen row: the system's highlight, kept readable under its text.
    QColor HighlightColor() const;
    bool RowHighlighted(int row) const;
    // The rating a cell draws in its ten-step rating column; none for every other cell.
    std::optional<RatingCell> DrawnRating(int row, int column) const;

signals:
    void columnClicked(int column);
    void rowActivated(int row);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // How a column gets its width: a share of the client width (whole above 0) or a fixed width.
    struct ColumnRule {
        int width = 80;
        int part = 0;
        int whole = 0;
        bool keep_scroll_room = false;
        bool fit_contents = false;
    };
    int RuleWidth(const ColumnRule& rule) const;
    void ForgetCutCells() { cut_cells_.clear(); }
    void FollowContents();

    std::vector<ColumnRule> rules_;
    bool last_column_fills_ = true;
    int rest_column_ = -1;
    int contents_width_limit_ = 0;  // 0: the list's minimum width is the screen's
    int own_minimum_width_ = 0;
    void UpdateContentsMinimumWidth();
    bool applying_widths_ = false;
    bool contents_pending_ = false;
    std::set<std::pair<int, int>> cut_cells_;
    CTarnListModel model_;
    CTarnHeader* header_;
    CTarnListDelegate* delegate_;
    const CColorScheme* scheme_ = nullptr;
    QPixmap small_images_;
    QPixmap state_images_;
    int state_width_ = 0;
    QColor background_;
};

}  // namespace elm
