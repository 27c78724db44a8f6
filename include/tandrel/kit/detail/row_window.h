#pragma once
// The windowed layout of the horizontal and the extended listbox along their axis: rows (or
// items) laid end to end from 0, a window from v to v + extent + 1, and a margin before it
// that is still drawn so that a row beginning there shows its visible part. Rows in the
// margin and the window are drawn at the running surface position s; rows before the margin
// are only counted (or measured by the row-drawing routine), rows after the window count the
// default size. itemspos gets each row's far edge.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tandrel {

struct ListWindow {
    double v = 0;       // window start, in row coordinates
    double extent = 0;  // window length
    double margin = 0;  // drawn before the window
    double size = 1;    // default row size, above 0
};

class RowWindow {
  public:
    // visit(i, c): before row i, whose near edge is c, in the window (every row when measured).
    // draw(i, s): draws row i at surface position s and returns its size.
    // measure(i): the size of a row before the margin; called only when `measured`.
    // Returns the total length. Without measuring, the rows before the margin are jumped over
    // and itemspos is rewritten only when the row count or size changed, so the cost follows
    // the rows in the window.
    template <class Visit, class Draw, class Measure>
    double layOut(std::size_t count, const ListWindow& w, bool measured,
                  std::vector<double>& itemspos, Visit&& visit, Draw&& draw, Measure&& measure) {
        const double before = w.v - w.margin, after = w.v + w.extent + 1;
        double c = 0;
        double s = std::max(w.margin - w.v, 0.0);
        if (measured) {
            uniformSize_ = -1;
            itemspos.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                visit(i, c);
                if (c < before) {
                    c += measure(i);
                    s = c - before;
                } else if (c <= after) {
                    const double used = draw(i, s);
                    c += used;
                    s += used;
                } else {
                    c += w.size;
                }
                itemspos[i] = c;
            }
            return c;
        }
        if (uniformSize_ != w.size || uniformCount_ != count || itemspos.size() != count) {
            itemspos.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                itemspos[i] = static_cast<double>(i + 1) * w.size;
            uniformSize_ = w.size;
            uniformCount_ = count;
        }
        std::size_t i = 0;
        if (before > 0) {
            i = static_cast<std::size_t>(
                std::min(static_cast<double>(count), std::ceil(before / w.size)));
            while (i > 0 && static_cast<double>(i - 1) * w.size >= before) --i;
            while (i < count && static_cast<double>(i) * w.size < before) ++i;
            if (i > 0) s = static_cast<double>(i) * w.size - before;
        }
        for (; i < count; ++i) {
            c = static_cast<double>(i) * w.size;
            if (c > after) break;
            visit(i, c);
            s += draw(i, s);
        }
        return static_cast<double>(count) * w.size;
    }

  private:
    double uniformSize_ = -1;
    std::size_t uniformCount_ = 0;
};

}  // namespace tandrel
