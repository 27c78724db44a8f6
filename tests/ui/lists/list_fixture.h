#pragma once
// The lists' tests: a kit world, a list placed and sized, a pointer drag in frames, and a
// receiver of the reports. Font 0 of the recording canvas makes the row height 16 + 5 = 21.

#include <string>
#include <vector>

#include "tandrel/kit/scroll_list.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {

inline constexpr double kTh = 21;

inline std::vector<std::string> numberedRows(int n) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back("row " + std::to_string(i));
    return rows;
}

// Hears what a list tells its combobox; not a receiver, so reports to that type miss it.
class combo_receiver : public receiver {
    TANDREL_TYPE(combo_receiver, Instance)
};

class ListTest : public UiTest {
  protected:
    template <class T>
    T& list(double x, double y, double w, double h, const char* name = "list") {
        T& l = make<T>(x, y);
        l.uiSetWidth = w;
        l.uiSetHeight = h;
        l.applySizeRequests();
        l.uiControlName = name;
        l.uiEventObject = EventObject::of<receiver>();
        l.uiClickSound = 3;
        return l;
    }
    // Presses at `from`, moves by `step` per frame through `path`, releases at the last point.
    void drag(double x, double y, const std::vector<std::pair<double, double>>& path) {
        p.press(x, y);
        frame();
        for (const auto& [px, py] : path) {
            p.move(px, py);
            frame();
        }
        const auto& last = path.empty() ? std::pair<double, double>{x, y} : path.back();
        p.release(last.first, last.second);
        frame();
    }
    void frame() { p.frame(); }
    std::vector<std::string> texts() const { return p.canvas.texts(); }

    receiver& got = make<receiver>(0, 0);
};

}  // namespace tandrel::test
