/*
 * Draws a platform grid in a Qt scroll area and feeds the user's clicks and scrolling back to the
 * grid model. GridWidget reads the model on every paint. Row 0 and column 0 stay in place, and the
 * cells after them start at the model's top row and left column. GridBinding keeps the scroll bars
 * in step with the model on each refresh; their values are row and column indexes, not pixels. It
 * turns bar moves, presses and double clicks on cells into model gestures run through the
 * renderer.
 */
#include "shell/grid_view.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "shell/renderer.h"
#include "shell/text_convert.h"
#include "shell/twips.h"

namespace shell {

namespace {

class GridWidget : public QAbstractScrollArea {
public:
    GridWidget(platform::Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    // The cell under a viewport point, or {-1, -1}.
    QPoint cellAt(QPoint p) const {
        int r = -1, c = -1;
        int y = 0;
        // Row 0 is walked first, then the walk jumps to the top row. With 20-pixel rows and top
        // row 5, a point at y 25 falls in row 5. Rows past the viewport's bottom are not searched.
        for (int row = 0; row < grid_.rows() && r < 0; row = row == 0 ? grid_.topRow() : row + 1) {
            const int h = Twips::toPixels(grid_.rowHeight(row));
            if (p.y() >= y && p.y() < y + h) r = row;
            y += h;
            if (y > viewport()->height()) break;
        }
        int x = 0;
        for (int col = 0; col < grid_.cols() && c < 0; col = col == 0 ? grid_.leftCol() : col + 1) {
            const int w = Twips::toPixels(grid_.colWidth(col));
            if (p.x() >= x && p.x() < x + w) c = col;
            x += w;
            if (x > viewport()->width()) break;
        }
        return {c, r};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        const QPalette& pal = palette();
        p.fillRect(viewport()->rect(), pal.color(QPalette::Base));
        int y = 0;
        // The rows and columns are visited in the same order as in cellAt, so the painted cells
        // and the hit-tested cells agree.
        for (int row = 0; row < grid_.rows(); row = row == 0 ? grid_.topRow() : row + 1) {
            const int h = Twips::toPixels(grid_.rowHeight(row));
            int x = 0;
            for (int col = 0; col < grid_.cols(); col = col == 0 ? grid_.leftCol() : col + 1) {
                const int w = Twips::toPixels(grid_.colWidth(col));
                const QRect cell(x, y, w, h);
                // Only the first row and column are drawn as fixed, and they never take the
                // highlight.
                const bool fixed = row == 0 || col == 0;
                if (fixed) p.fillRect(cell, pal.color(QPalette::Button));
                if (!fixed && row == grid_.row() && col == grid_.col()) p.fillRect(cell, pal.color(QPalette::Highlight));
                p.setPen(pal.color(QPalette::Mid));
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setPen(!fixed && row == grid_.row() && col == grid_.col() ? pal.color(QPalette::HighlightedText)
                                                                              : pal.color(QPalette::Text));
                Qt::Alignment a = Qt::AlignVCenter;
                switch (grid_.colAlignment(col)) {
                    case platform::CellAlignment::Centre: a |= Qt::AlignHCenter; break;
                    case platform::CellAlignment::Right: a |= Qt::AlignRight; break;
                    default: a |= Qt::AlignLeft; break;
                }
                // The header row's text is centred whatever the column's alignment.
                if (row == 0) a = Qt::AlignCenter;
                p.drawText(cell.adjusted(3, 0, -3, 0), static_cast<int>(a), qs(grid_.textMatrix(row, col)));
                x += w;
                if (x > viewport()->width()) break;
            }
            y += h;
            if (y > viewport()->height()) break;
        }
    }
    QSize sizeHint() const override {
        // A grid in a layout slot whose window sizes it asks for that size.
        if (grid_.layoutSlot() && grid_.hasGeometry())
            return {Twips::toPixels(grid_.width()), Twips::toPixels(grid_.height())};
        // The hint adds up every column's width, capped at 900 pixels, plus the always-shown
        // vertical bar. Its height comes from at most the first 12 rows. Each side gets 4 pixels
        // more.
        int w = 0;
        for (int c = 0; c < grid_.cols(); ++c) w += Twips::toPixels(grid_.colWidth(c));
        int h = 0;
        for (int r = 0; r < std::min(grid_.rows(), 12); ++r) h += Twips::toPixels(grid_.rowHeight(r));
        return {std::min(w, 900) + verticalScrollBar()->sizeHint().width() + 4, h + 4};
    }

private:
    platform::Grid& grid_;
};

class GridBinding : public Binding {
public:
    GridBinding(Renderer& r, platform::Grid& grid, QWidget* parent)
        : Binding(r, grid, new GridWidget(grid, parent)), grid_(grid), view_(static_cast<GridWidget*>(widget_)) {
        // Mouse events land on the viewport, so the filter must watch it. The viewport takes no
        // focus, because the renderer places the focus.
        watch(view_->viewport());
        view_->viewport()->setFocusPolicy(Qt::NoFocus);
        // The vertical bar moves only the top row. The horizontal bar keeps the current top row
        // and sets the left column.
        QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, [this](int v) {
            input([&] { grid_.userScroll(v, -1); });
        });
        QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, [this](int v) {
            input([&] { grid_.userScroll(grid_.topRow(), v); });
        });
    }
    QWidget* itemView() override { return view_->viewport(); }
    void refresh() override {
        Binding::refresh();
        // Setting the ranges and values below would fire valueChanged and echo back into
        // userScroll. The blockers hold those signals until refresh returns.
        const QSignalBlocker v(view_->verticalScrollBar());
        const QSignalBlocker h(view_->horizontalScrollBar());
        // The max keeps the range's maximum from falling below its minimum when maxTopRow is less
        // than fixedRows.
        view_->verticalScrollBar()->setRange(grid_.fixedRows(), std::max(grid_.fixedRows(), grid_.maxTopRow()));
        view_->verticalScrollBar()->setValue(grid_.topRow());
        view_->horizontalScrollBar()->setRange(grid_.fixedCols(), std::max(grid_.fixedCols(), grid_.maxLeftCol()));
        view_->horizontalScrollBar()->setValue(grid_.leftCol());
        view_->viewport()->update();
        // Columns, rows or the asked size changed: the layout asks again.
        if (const QSize hint = static_cast<QWidget*>(view_)->sizeHint(); hint != lastHint_) {
            // Only a changed hint makes the layout ask again, so routine refreshes leave the
            // geometry alone.
            lastHint_ = hint;
            // The size the window gives its grid is kept, not squeezed away.
            if (grid_.layoutSlot() && grid_.hasGeometry()) view_->setMinimumSize(hint);
            view_->updateGeometry();
        }
        // A scroll moves the cells, so the overlays in the grid's container are placed again.
        renderer_.placeOverlays(grid_.parent());
    }

protected:
    bool mousePress(QMouseEvent* e) override {
        // The press may come from the viewport or from the scroll area, so its global position is
        // mapped into viewport coordinates. cellAt returns the column as x and the row as y.
        const QPoint cell = view_->cellAt(view_->viewport()->mapFromGlobal(e->globalPosition().toPoint()));
        if (cell.x() >= 0 && cell.y() >= 0) input([&] { grid_.userPress(cell.y(), cell.x()); });
        else Binding::mousePress(e);
        // The press is consumed in both cases, so Qt's own press handling never runs.
        return true;
    }
    bool mouseDoubleClick(QMouseEvent* e) override {
        const QPoint cell = view_->cellAt(view_->viewport()->mapFromGlobal(e->globalPosition().toPoint()));
        // Qt has already delivered the first press; this event stands for the second.
        if (cell.x() >= 0 && cell.y() >= 0) input([&] { grid_.userSecondPress(cell.y(), cell.x()); });
        // A double click outside every cell does nothing, but it is still consumed.
        return true;
    }

private:
    platform::Grid& grid_;
    GridWidget* view_;
    QSize lastHint_;
};

}  // namespace

// The caller owns the binding.
std::unique_ptr<Binding> makeGridBinding(Renderer& renderer, platform::Grid& grid, QWidget* parent) {
    return std::make_unique<GridBinding>(renderer, grid, parent);
}

}  // namespace shell
