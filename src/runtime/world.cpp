/*
 * Keeps a world's instances and runs its frames, from input to drawing. A new instance gets a
 * slot, which handles look up, and raw pointers in the creation-order list and the lists by type.
 * Removal empties the slot at once, but those pointers and the object itself stay until compact
 * runs at the end of the frame, so loops must skip the dead. A room change asked for by gotoRoom
 * likewise waits until the frame has been drawn.
 */
#include "tandrel/runtime/world.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/null_canvas.h"
#include "tandrel/runtime/text_dialog.h"

namespace tandrel {

namespace {
// Worlds alive at one time lie at different addresses; that is all a handle's tag must tell
// apart. Never 0, which no instance's handle carries.
std::uint32_t tagOf(const void* world) {
    // Folds the upper address half into the lower: upper 0x7f and lower 0x1000 give 0x107f. The
    // final "| 1u" is what rules out 0.
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(world));
    return static_cast<std::uint32_t>(a ^ (a >> 32)) | 1u;
}

// The reports of the lookup and of the notifications, each out of line for the hot paths to
// jump to: a report inline makes every call keep a stack frame for it, which costs a lookup
// a few percent.
[[gnu::cold, gnu::noinline]] Instance* foreignHandle(const char* function) {
    reportMisuse("a handle of another world", __FILE__, __LINE__, function);
    return nullptr;
}

[[gnu::cold, gnu::noinline]] void notificationOutOfRange(const char* function) {
    reportMisuse("a notification number out of range", __FILE__, __LINE__, function);
}

// An empty handle is not foreign: it takes the quiet path to a null result, without a report.
bool foreign(Handle h, std::uint32_t tag) {
    return !h.none() && h.world != tag;
}
}  // namespace

World::World(const Services& services)
    : services_(services), nullCanvas_(std::make_unique<NullCanvas>()), tag_(tagOf(this)) {
    // With the null canvas in place from the start, draw can use canvas_ unchecked before
    // setCanvas is called.
    canvas_ = nullCanvas_.get();
}

World::~World() = default;

void World::setCanvas(Canvas& canvas) {
    // Only the address is kept, so the canvas must outlive its use here.
    canvas_ = &canvas;
}

void World::seedRandomFromClock() {
    // init calls this at start-up; without this branch a seed fixed beforehand would be lost.
    if (fixedSeed_) {
        random_.setSeed(*fixedSeed_);
        return;
    }
    const DateTime d = clock().now();
    // In 64 bits: the day count times 86400 passes what an int holds.
    const std::int64_t days = (std::int64_t{d.year} * 12 + d.month) * 31 + d.day;
    const auto date =
        static_cast<std::uint64_t>(days * 86400 + d.hour * 3600 + d.minute * 60 + d.second);
    // The shift leaves the low 20 bits, about one second of microseconds, to the clock alone.
    random_.setSeed(static_cast<std::uint64_t>(clock().micros()) ^ (date << 20));
}

void World::fixSeed(std::uint64_t seed) {
    fixedSeed_ = seed;
    random_.setSeed(seed);
}

// ============================================================================ rooms

void World::addRoom(RoomDef room) {
    // An empty name is how the world tells that no room is running or pending: such a room
    // could never be gone to.
    TANDREL_MISUSE_CHECK(!room.name.empty(), "a room without a name");
    if (room.name.empty()) return;
    // Copied first, because the move below empties room.name. A second room of the same name
    // replaces the first; a running room is a copy and does not change.
    std::string name = room.name;
    rooms_[name] = std::move(room);
}

bool World::hasRoom(const std::string& name) const {
    return rooms_.count(name) != 0;
}

// Changes room at once, unlike gotoRoom. Once a room is running this frees instances and shrinks
// the lists, so call it between frames, not from an event.
bool World::startRoom(const std::string& name) {
    if (!hasRoom(name)) return false;
    pendingRoom_ = name;
    changeRoom();
    return true;
}

// The last valid request in a frame wins; an unknown name leaves an earlier request standing.
bool World::gotoRoom(const std::string& name) {
    if (!hasRoom(name)) return false;
    pendingRoom_ = name;
    return true;
}

BackgroundLayer& World::layer(int index) {
    if (index == 0 || index == 1) return room_.layers[index];
    // Any other index gets a scratch layer, reset on each such call, so what is written to it
    // never shows.
    spareLayer_ = {};
    return spareLayer_;
}

void World::changeRoom() {
    // Taken and cleared before any event runs, so a gotoRoom from onRoomEnd or onCreate counts as
    // a new request and is not wiped here.
    const std::string next = std::move(pendingRoom_);
    pendingRoom_.clear();
    if (!room_.name.empty()) {
        const std::size_t n = order_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (order_[i]->alive()) order_[i]->onRoomEnd();
        // The size is read afresh, so instances made during onRoomEnd go too unless persistent.
        // They leave through release, without onDestroy.
        for (std::size_t i = 0; i < order_.size(); ++i)
            if (order_[i]->alive() && !order_[i]->persistent) release(*order_[i]);
        compact();
        effects_.clear();
    }
    // A copy: changes made through layer() last for this visit and leave the stored definition as
    // it was.
    room_ = rooms_.at(next);
    for (const Placement& p : room_.placements) place(p);
}

// ============================================================================ instances

void World::adopt(std::unique_ptr<Instance> owned, double px, double py, double xs, double ys) {
    Instance& inst = *owned;
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // A fresh serial tells a newcomer from the slot's former owner: if serial 7 leaves slot 3 and
    // serial 8 takes it, a handle {3, 7} no longer matches.
    const std::uint32_t serial = nextSerial_++;
    slots_[slot] = Slot{std::move(owned), serial};
    inst.world_ = this;
    inst.handle_ = Handle{slot, serial, tag_};
    inst.x = inst.xStart = inst.xPrevious = px;
    inst.y = inst.yStart = inst.yPrevious = py;
    inst.imageXscale = xs;
    inst.imageYscale = ys;
    order_.push_back(&inst);
    // Lists the instance under its own type and each ancestor except the root, for which listOf
    // returns order_ instead.
    for (const TypeInfo* t = &inst.type(); t && t->parent; t = t->parent)
        byType_[t].push_back(&inst);
}

Instance& World::place(const Placement& p) {
    std::unique_ptr<Instance> owned = p.make();
    Instance& inst = *owned;
    // Adopted before runCreate, so that onCreate already has a world, a handle and a position.
    adopt(std::move(owned), p.x, p.y, p.xscale, p.yscale);
    runCreate(inst);
    // Runs after onCreate so that the placement's settings win; skipped if the instance destroyed
    // itself while being created.
    if (p.settings && inst.alive()) p.settings(inst);
    return inst;
}

Instance* World::get(Handle h) const {
    // The check costs the one compare that the lookup needs anyway.
    if (foreign(h, tag_)) [[unlikely]]
        return foreignHandle("World::get");
    if (h.none() || h.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot];
    // Deactivated instances are still found; callers that want only running ones must check
    // active() too.
    if (s.serial != h.serial || !s.inst || s.inst->dead_) return nullptr;
    return s.inst.get();
}

void World::destroy(Handle h) {
    Instance* inst = get(h);
    if (!inst || inst->destroying_) return;
    // Set before the event, so a destroy of the same instance from within onDestroy does nothing.
    // Until release, get still finds it.
    inst->destroying_ = true;
    inst->onDestroy();
    release(*inst);
}

// Takes an instance out of the world at once; its memory lives until the frame ends, so code
// still running inside it stays safe.
void World::release(Instance& inst) {
    inst.dead_ = true;
    // runTimers skips its pass when the world's count is 0, so the timers of a dead instance must
    // not stay counted.
    inst.setArmed(-inst.armedTimers_);
    Slot& s = slots_[inst.handle_.slot];
    graveyard_.push_back(std::move(s.inst));
    s.serial = 0;
    // The slot can be reused within this same frame, while the old object still waits in the
    // graveyard.
    freeSlots_.push_back(inst.handle_.slot);
}

// The list is live: it can hold dead instances until compact, and a creation can move its storage,
// so keep no iterator across events.
const std::vector<Instance*>& World::listOf(const TypeInfo& t) const {
    static const std::vector<Instance*> none;
    if (!t.parent) return order_;
    auto it = byType_.find(&t);
    return it == byType_.end() ? none : it->second;
}

std::size_t World::count(const TypeInfo& t) const {
    const auto& list = listOf(t);
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](Instance* i) { return i->active(); }));
}

// Goes by index up to the starting size, since f may create instances and so move the storage of
// order_. Newcomers wait for the next pass, which may be in the same frame: one made in
// onBeginStep still gets onStep. Activity is checked at each turn, so an instance destroyed by an
// earlier one is skipped.
template <class F>
void World::forActive(F&& f) {
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (order_[i]->active()) f(*order_[i]);
}

// ============================================================================ activation

void World::deactivate(Handle h) {
    if (Instance* i = get(h)) i->active_ = false;
}

void World::activate(Handle h) {
    if (Instance* i = get(h)) i->active_ = true;
}

void World::deactivateAllExcept(Handle keep) {
    // Handles compare by slot and serial alone; one of another world keeps nothing here.
    TANDREL_MISUSE_CHECK(keep.none() || keep.world == tag_, "a handle of another world");
    if (!keep.none() && keep.world != tag_) keep = noone;
    // Touches only instances that exist now; pause::start therefore makes its message after this
    // call.
    for (Instance* i : order_)
        if (!(i->handle_ == keep)) i->active_ = false;
}

void World::activateAll() {
    // Also wakes those stopped one by one through deactivate.
    for (Instance* i : order_) i->active_ = true;
}

// ============================================================================ notifications

void World::notify(Handle target, int n, Instance& sender) {
    if (n < 0 || n >= kNotifications) [[unlikely]]
        return notificationOutOfRange("World::notify");
    // Here as well as in get, so that the report is a jump here too.
    if (foreign(target, tag_)) [[unlikely]] {
        foreignHandle("World::notify");
        return;
    }
    Instance* t = get(target);
    if (t && t->active()) t->onNotify(n, sender);
}

void World::notifyType(const TypeInfo& t, int n, Instance& sender) {
    if (n < 0 || n >= kNotifications) [[unlikely]]
        return notificationOutOfRange("World::notifyType");
    each(t, [&](Instance& i) {
        // Checked at its turn, since an earlier receiver may have destroyed or stopped this one.
        if (i.active()) i.onNotify(n, sender);
    });
}

// ============================================================================ queries

Instance* World::instanceAt(double px, double py, const TypeInfo& t) {
    // The oldest match wins, whatever its depth, so this need not be the one drawn in front.
    for (Instance* i : listOf(t))
        if (i->active() && i->containsPoint(px, py)) return i;
    return nullptr;
}

// The pointers hold only until the next compact; keep handles for longer use.
std::vector<Instance*> World::overlapping(const Box& r, const TypeInfo& t) {
    std::vector<Instance*> found;
    for (Instance* i : listOf(t))
        if (i->active() && i->box().overlaps(r)) found.push_back(i);
    return found;
}

bool World::placeFree(const Instance& inst, double px, double py) {
    // Tests the box as it would be at (px, py); inst itself is skipped, or a solid one would block
    // its own small moves.
    const Box b = inst.boxAt(px, py);
    for (Instance* i : order_)
        if (i != &inst && i->solid && i->active() && i->box().overlaps(b)) return false;
    return true;
}

// ============================================================================ the frame

void World::frame() {
    forActive([](Instance& i) {
        i.xPrevious = i.x;
        i.yPrevious = i.y;
        i.onBeginStep();
    });
    // Timers run before input, so a timer set to 1 by a press, as in pause, fires in the next
    // frame.
    runTimers();
    runInput();
    forActive([](Instance& i) { i.onStep(); });
    // A pass of its own: every onStep sees the others before this frame's motion is applied.
    forActive([](Instance& i) { i.applyMotion(); });
    forActive([](Instance& i) { i.onEndStep(); });
    effects_.update();
    draw();
    input_.endFrame();
    ++frames_;
    // No instance's code is running at this point, so freeing instances is possible here.
    if (!pendingRoom_.empty()) changeRoom();
    compact();
}

void World::runTimers() {
    if (armedTimers_ == 0) return;
    forActive([](Instance& i) {
        if (i.armedTimers_ == 0) return;
        // Count every timer down first, so one set by another's event waits a whole frame.
        std::array<bool, Instance::kTimers> due{};
        for (int n = 0; n < Instance::kTimers; ++n) {
            int& t = i.timers_[static_cast<std::size_t>(n)];
            // A value of 0 or less is off. A timer set to 3 goes 2, 1, 0 and fires on the third
            // pass.
            if (t <= 0 || --t > 0) continue;
            // Switched off before its event, so that onTimer can set the same timer again.
            t = -1;
            i.setArmed(-1);
            due[static_cast<std::size_t>(n)] = true;
        }
        // If one timer's event destroys or deactivates the instance, its remaining due timers are
        // dropped.
        for (int n = 0; n < Instance::kTimers && i.active(); ++n)
            if (due[static_cast<std::size_t>(n)]) i.onTimer(n);
    });
}

void World::runInput() {
    const double px = input_.pointerX(), py = input_.pointerY();
    auto hit = [&](const Instance& i) { return i.sprite != noImage && i.containsPoint(px, py); };
    if (input_.pointerPressed())
        forActive([&](Instance& i) {
            if (hit(i)) i.onPointerPress();
        });
    if (input_.pointerHeld())
        forActive([&](Instance& i) {
            if (hit(i)) i.onPointerHeld();
        });
    if (input_.pointerReleased())
        forActive([&](Instance& i) {
            if (hit(i)) i.onPointerRelease();
        });
    forActive([&](Instance& i) {
        // An instance that lost its sprite while the pointer was inside passes this test once
        // more, to get its onPointerLeave.
        if (i.sprite == noImage && !i.pointerInside_) return;
        const bool inside = hit(i);
        const bool left = i.pointerInside_ && !inside;
        i.pointerInside_ = inside;
        if (left) i.onPointerLeave();
    });
    if (input_.pointerPressed()) forActive([](Instance& i) { i.onGlobalPress(); });
    if (input_.pointerReleased()) forActive([](Instance& i) { i.onGlobalRelease(); });
    if (const int w = input_.wheelNotches()) forActive([w](Instance& i) { i.onWheel(w); });
    for (int code : input_.keysPressed()) forActive([code](Instance& i) { i.onKeyDown(code); });
    for (int code : input_.keysHeld()) forActive([code](Instance& i) { i.onKeyHeld(code); });
    for (int code : input_.keysReleased()) forActive([code](Instance& i) { i.onKeyUp(code); });
    runDialogResults();
}

void World::runDialogResults() {
    DialogResult result;
    // Empties the queue in one frame. Each result goes to the instances active at that moment and
    // is not kept for others.
    while (services_.dialog && services_.dialog->poll(result))
        forActive([&](Instance& i) { i.onDialogResult(result); });
}

void World::draw() {
    Canvas& c = *canvas_;
    // Drawing events may leave another target, alpha or blend behind, so each frame sets them
    // anew.
    c.resetTarget();
    c.setAlpha(1);
    c.setBlend(Blend::normal);
    c.clear(room_.backgroundColor, 1);
    forActive([&](Instance& i) {
        if (i.visible) i.onBeginDraw(c);
    });
    drawBackgrounds(c);
    effects_.draw(c, EffectLayer::below);
    sortDrawList();
    const std::size_t n = drawList_.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = drawList_[k];
        if (i->active() && i->visible) i->onDraw(c);
    }
    effects_.draw(c, EffectLayer::above);
    forActive([&](Instance& i) {
        if (i.visible) i.onEndDraw(c);
    });
}

void World::drawBackgrounds(Canvas& canvas) {
    for (const BackgroundLayer& l : room_.layers) {
        const Picture* p = pictures_.find(l.picture);
        // A width of 0 would make the fmod below give NaN.
        if (!l.visible || !p || p->width <= 0) continue;
        if (!l.tileX) {
            canvas.image(l.picture, 0, l.xOffset + p->xorigin, l.yOffset + p->yorigin, 1, 1, 0,
                         colors::white, l.alpha);
            continue;
        }
        // Brings the first tile to between -width and 0, so no gap opens at the left edge: with
        // width 100, offset 250 gives 50, then -50, and offset -30 stays -30.
        double start = std::fmod(l.xOffset, static_cast<double>(p->width));
        if (start > 0) start -= p->width;
        canvas.tiledImage(l.picture, 0, start + p->xorigin, l.yOffset + p->yorigin, p->width,
                          room_.width + p->xorigin, l.alpha);
    }
}

// Keeps last frame's order and adds the newcomers, so a scene whose depths did not change
// costs one pass instead of a sort.
void World::sortDrawList() {
    // order_ runs by rising serial, so newcomers sit at its end: with drawListSerial_ 7 and
    // serials 2, 5, 8, 9 the walk stops at index 2.
    std::size_t firstNew = order_.size();
    while (firstNew > 0 && order_[firstNew - 1]->handle_.serial > drawListSerial_) --firstNew;
    for (std::size_t k = firstNew; k < order_.size(); ++k) drawList_.push_back(order_[k]);
    if (!order_.empty()) drawListSerial_ = std::max(drawListSerial_, order_.back()->handle_.serial);

    // NaN counts as 0, because comparisons with NaN would break the consistent ordering that
    // std::sort requires.
    auto key = [](const Instance* i) { return std::isnan(i->depth) ? 0.0 : i->depth; };
    auto before = [&](const Instance* a, const Instance* b) {
        const double da = key(a), db = key(b);
        // Greater depth is drawn first, so lower depths end up in front: 0, then -1000, then
        // -1010. At equal depth the newer one covers the older.
        return da > db || (da == db && a->handle_.serial < b->handle_.serial);
    };
    if (!std::is_sorted(drawList_.begin(), drawList_.end(), before))
        std::sort(drawList_.begin(), drawList_.end(), before);
}

void World::compact() {
    if (graveyard_.empty()) return;
    auto dead = [](const Instance* i) { return i->dead_; };
    // The lists are purged before the graveyard is cleared, since the test reads dead_ from the
    // objects themselves. No loop over these lists may be under way.
    std::erase_if(order_, dead);
    std::erase_if(drawList_, dead);
    for (auto& [type, list] : byType_) std::erase_if(list, dead);
    graveyard_.clear();
}

std::shared_ptr<void>* World::findState(const std::type_info& type) {
    for (State& s : states_)
        if (*s.type == type) return &s.value;
    return nullptr;
}

}  // namespace tandrel
