#include "ui/card/flowrow.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

bool isSpacer(const QLayoutItem *item) {
    return const_cast<QLayoutItem *>(item)->spacerItem() != nullptr;
}

int smallest(const QLayoutItem *item) {
    return item->minimumSize().width();
}

// A widget's least width wins over its greatest, as it does on the screen.
int natural(const QLayoutItem *item) {
    return std::max(item->minimumSize().width(),
                    std::min(item->sizeHint().width(), item->maximumSize().width()));
}

int tallness(const QLayoutItem *item, int width) {
    if (item->hasHeightForWidth())
        return std::max(item->heightForWidth(width), item->minimumSize().height());
    return std::max(item->minimumSize().height(),
                    std::min(item->sizeHint().height(), item->maximumSize().height()));
}

// A line's room shared among its items as a box row shares it: each at its natural width (a
// stretching item's being its smallest), what is over given by the stretch factors (equally
// to the expanding items where none stretches, and to every item where none expands), what
// is missing taken equally from each. A line of a row broken in several, where nothing
// stretches or expands, keeps its items at their natural widths, at the left.
QList<int> shareOut(const QList<QPair<QLayoutItem *, int>> &line, int space, bool wholeRow) {
    struct Slot {
        int least, hint, most, stretch;
        bool expanding, spacer, done = false;
        int size = 0;
    };
    QList<Slot> parts;
    int leastSum = 0;
    int hintSum = 0;
    int stretchSum = 0;
    bool wantsToGrow = false;
    for (const auto &[item, stretch] : line) {
        const int least = smallest(item);
        const int most = std::max(least, item->maximumSize().width());
        const int hint = stretch > 0 ? least : natural(item);
        const bool expanding = item->expandingDirections() & Qt::Horizontal;
        parts.append({least, hint, most, stretch, expanding, isSpacer(item)});
        leastSum += least;
        hintSum += hint;
        stretchSum += stretch;
        wantsToGrow = wantsToGrow || expanding || stretch > 0;
    }
    int n = int(parts.size());
    if (space <= leastSum) {
        for (Slot &s : parts)
            s.size = s.least;
    } else if (space < hintSum) {
        int overdraft = hintSum - space;
        for (Slot &s : parts) {
            if (s.least >= s.hint) {
                s.size = s.hint;
                s.done = true;
                --n;
            }
        }
        bool finished = n == 0;
        while (!finished) {
            finished = true;
            double taken = 0;
            for (Slot &s : parts) {
                if (s.done)
                    continue;
                taken += double(overdraft) / n;
                const int w = qRound(taken);
                taken -= w;
                s.size = s.hint - w;
                if (s.size < s.least) {
                    s.size = s.least;
                    s.done = true;
                    overdraft -= s.hint - s.least;
                    --n;
                    finished = false;
                    break;
                }
            }
        }
    } else if (!wantsToGrow && !wholeRow) {
        for (Slot &s : parts)
            s.size = s.hint;
    } else {
        int left = space;
        for (Slot &s : parts) {
            if (s.most <= s.hint || (wantsToGrow && !s.expanding && s.stretch == 0) ||
                (s.spacer && !s.expanding && s.stretch == 0)) {
                s.size = s.hint;
                s.done = true;
                left -= s.size;
                stretchSum -= s.stretch;
                --n;
            }
        }
        int surplus = 0;
        int deficit = 0;
        do {
            surplus = deficit = 0;
            double given = 0;
            for (Slot &s : parts) {
                if (s.done)
                    continue;
                given += stretchSum > 0 ? double(left) * s.stretch / stretchSum : double(left) / n;
                const int w = qRound(given);
                given -= w;
                s.size = w;
                if (w < s.hint)
                    deficit += s.hint - w;
                else if (w > s.most)
                    surplus += w - s.most;
            }
            if (deficit > 0 && surplus <= deficit) {
                for (Slot &s : parts) {
                    if (!s.done && s.size < s.hint) {
                        s.size = s.hint;
                        s.done = true;
                        left -= s.hint;
                        stretchSum -= s.stretch;
                        --n;
                    }
                }
            }
            if (surplus > 0 && surplus >= deficit) {
                for (Slot &s : parts) {
                    if (!s.done && s.size > s.most) {
                        s.size = s.most;
                        s.done = true;
                        left -= s.most;
                        stretchSum -= s.stretch;
                        --n;
                    }
                }
            }
        } while (n > 0 && surplus != deficit);
    }
    QList<int> sizes;
    for (const Slot &s : parts)
        sizes << s.size;
    return sizes;
}

} // namespace

FlowRow::FlowRow(QWidget *parent) : QLayout(parent) {}

FlowRow::~FlowRow() {
    for (const Entry &e : std::as_const(m_entries))
        delete e.item;
}

void FlowRow::addWidget(QWidget *widget, int stretch, bool keepWithPrevious) {
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), stretch, keepWithPrevious});
    invalidate();
}

void FlowRow::addStretch(int stretch) {
    m_entries.append({new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), stretch, false});
    invalidate();
}

void FlowRow::addSpacing(int size) {
    // The items kept with it go with it to another line, at whose head it takes no room.
    m_entries.append({new QSpacerItem(size, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, false});
    invalidate();
}

void FlowRow::addItem(QLayoutItem *item) {
    m_entries.append({item, 0, false});
    invalidate();
}

int FlowRow::count() const {
    return int(m_entries.size());
}

QLayoutItem *FlowRow::itemAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem *FlowRow::takeAt(int index) {
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    QLayoutItem *item = m_entries.takeAt(index).item;
    invalidate();
    return item;
}

Qt::Orientations FlowRow::expandingDirections() const {
    Qt::Orientations out;
    for (const Entry &e : m_entries) {
        if (e.stretch > 0 || (e.item->expandingDirections() & Qt::Horizontal))
            out |= Qt::Horizontal;
        // A hidden control asks for nothing, as in a box row.
        if (!(e.item->isEmpty() && e.item->widget()) && (e.item->expandingDirections() & Qt::Vertical))
            out |= Qt::Vertical;
    }
    return out;
}

QSize FlowRow::maximumSize() const {
    // As a box row reckons it, so that a row on one line takes no more height than a box row
    // would: as wide as its items' greatest widths together, as tall as the lowest of its
    // shown items' greatest heights (those that grow in height apart). On more lines it is as
    // tall as its lines need: the layouts around it give a row its height for its width
    // however low its greatest height.
    const int g = gap();
    qint64 width = 0;
    int height = QLAYOUTSIZE_MAX;
    bool growing = false;
    bool noneYet = true; // no shown item met yet
    bool before = false;
    for (const Entry &e : m_entries) {
        const QLayoutItem *item = e.item;
        const bool empty = item->isEmpty();
        if (!empty) {
            width += before ? g : 0;
            before = true;
        }
        width += item->maximumSize().width();
        if (empty && item->widget())
            continue;
        const int most = item->maximumSize().height();
        const bool grows = item->expandingDirections() & Qt::Vertical;
        if (growing) {
            if (grows)
                height = std::max(height, most);
        } else if (grows || (noneYet && (!empty || height == 0))) {
            height = most;
        } else if (noneYet == empty) {
            height = std::min(height, most);
        }
        growing = growing || grows;
        noneYet = noneYet && empty;
    }
    const QSize least = minimumSize();
    const QMargins m = contentsMargins();
    QSize s(int(std::min<qint64>(width, QLAYOUTSIZE_MAX)), height);
    s = s.expandedTo(least - QSize(m.left() + m.right(), m.top() + m.bottom()));
    s += QSize(m.left() + m.right(), m.top() + m.bottom());
    return s.boundedTo(QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX));
}

int FlowRow::gap() const {
    const int s = spacing();
    if (s >= 0)
        return s;
    const QWidget *w = parentWidget();
    return w ? w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, w) : 6;
}

int FlowRow::lineGap() const {
    if (m_lineSpacing >= 0)
        return m_lineSpacing;
    const QWidget *w = parentWidget();
    const int s = w ? w->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, w) : 6;
    return s >= 0 ? s : 6;
}

void FlowRow::invalidate() {
    m_cachedWidth = -1;
    QLayout::invalidate();
}

int FlowRow::heightForWidth(int width) const {
    if (width != m_cachedWidth) {
        m_cachedWidth = width;
        m_cachedHeight = arrange(QRect(0, 0, width, 0), false);
    }
    return m_cachedHeight;
}

QSize FlowRow::minimumSize() const {
    // As narrow as its widest group of items kept together; as low as one line, the lines a
    // narrower width takes being asked for by height for width.
    const int g = gap();
    int widest = 0;
    int run = 0;
    int height = 0;
    bool any = false;
    for (const Entry &e : m_entries) {
        if (e.item->isEmpty() && !isSpacer(e.item))
            continue;
        const int w = smallest(e.item);
        if (e.glued && any)
            run += (isSpacer(e.item) ? 0 : g) + w;
        else
            run = isSpacer(e.item) ? 0 : w;
        widest = std::max(widest, run);
        height = std::max(height, e.item->minimumSize().height());
        any = true;
    }
    const QMargins m = contentsMargins();
    return QSize(widest + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FlowRow::sizeHint() const {
    const QMargins m = contentsMargins();
    const int g = gap();
    int width = 0;
    int height = 0;
    bool before = false;
    for (const Entry &e : m_entries) {
        if (e.item->isEmpty() && !isSpacer(e.item))
            continue;
        const bool spacer = isSpacer(e.item);
        width += natural(e.item) + (!spacer && before ? g : 0);
        before = before || !spacer;
        height = std::max(height, tallness(e.item, natural(e.item)));
    }
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowRow::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect &rect, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect room = rect.marginsRemoved(m);
    const int g = gap();

    // The entries on screen, in groups kept together.
    QList<QList<const Entry *>> groups;
    for (const Entry &e : m_entries) {
        if (e.item->isEmpty() && !isSpacer(e.item))
            continue;
        if (groups.isEmpty() || !e.glued)
            groups.append(QList<const Entry *>());
        groups.last().append(&e);
    }
    // Each line the groups that fit it at their smallest, one at least; a fixed spacing that
    // would begin a line but the first takes no room (a stretch still pushes what follows it).
    const auto widthOf = [g](const QList<const Entry *> &line, const auto &measure) {
        int w = 0;
        bool before = false;
        for (const Entry *e : line) {
            const bool spacer = isSpacer(e->item);
            w += measure(e->item) + (!spacer && before ? g : 0);
            before = before || !spacer;
        }
        return w;
    };
    QList<QList<const Entry *>> lines;
    for (const QList<const Entry *> &group : std::as_const(groups)) {
        if (!lines.isEmpty()) {
            QList<const Entry *> tried = lines.last();
            tried << group;
            if (widthOf(tried, smallest) <= room.width()) {
                lines.last() = tried;
                continue;
            }
        }
        QList<const Entry *> line = group;
        if (!lines.isEmpty()) {
            while (!line.isEmpty() && isSpacer(line.first()->item) &&
                   !(line.first()->item->expandingDirections() & Qt::Horizontal))
                line.removeFirst();
            if (line.isEmpty())
                continue;
        }
        lines.append(line);
    }

    int y = room.y();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QList<const Entry *> &line = lines[l];
        const int gaps = widthOf(line, [](const QLayoutItem *) { return 0; });
        QList<QPair<QLayoutItem *, int>> items;
        for (const Entry *e : line)
            items.append({e->item, e->stretch});
        const QList<int> widths = shareOut(items, room.width() - gaps, lines.size() == 1);
        int height = 0;
        for (qsizetype i = 0; i < line.size(); ++i)
            height = std::max(height, tallness(line[i]->item, widths[i]));
        // One line is the whole row, as a box row's items are: each centred in its height.
        if (apply && lines.size() == 1)
            height = room.height();
        if (apply) {
            int x = room.x();
            bool before = false;
            for (qsizetype i = 0; i < line.size(); ++i) {
                const bool spacer = isSpacer(line[i]->item);
                if (!spacer && before)
                    x += g;
                before = before || !spacer;
                line[i]->item->setGeometry(QRect(x, y, widths[i], height));
                x += widths[i];
            }
        }
        y += height + (l + 1 < lines.size() ? lineGap() : 0);
    }
    return y - room.y() + m.top() + m.bottom();
}
