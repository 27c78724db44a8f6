#pragma once
// World: owns every instance, runs the frame, holds the current room, the input state, the
// random generator, the effects, the pictures and the platform services. Worlds share
// nothing, so two can run side by side in one test.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "tandrel/runtime/effects.h"
#include "tandrel/runtime/input_state.h"
#include "tandrel/runtime/instance.h"
#include "tandrel/runtime/path.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/random.h"
#include "tandrel/runtime/room.h"
#include "tandrel/runtime/services.h"
#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

class Canvas;

class World {
  public:
    /// The services must be complete and outlive the world.
    explicit World(const Services& services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- platform -----------------------------------------------------------------------
    const Services& services() const { return services_; }
    Sound& sound() const { return *services_.sound; }
    Haptics& haptics() const { return *services_.haptics; }
    SettingsStore& settings() const { return *services_.settings; }
    TextDialog& dialog() const { return *services_.dialog; }
    SystemInfo& system() const { return *services_.system; }
    Browser& browser() const { return *services_.browser; }
    /// Null when the front end has none.
    Social* social() const { return services_.social; }
    GameServices* gameServices() const { return services_.gameServices; }
    Clock& clock() const { return *services_.clock; }
    InputState& input() { return input_; }
    Random& random() { return random_; }
    /// Seeds the generator from the clock (microseconds and date), unless a fixed seed was
    /// given, which tests and scripted runs use to make a launch repeatable.
    void seedRandomFromClock();
    void fixSeed(std::uint64_t seed);
    Effects& effects() { return effects_; }
    PictureBank& pictures() { return pictures_; }
    const PictureBank& pictures() const { return pictures_; }
    PathBank& paths() { return paths_; }
    SoundBank& sounds() { return sounds_; }
    const SoundBank& sounds() const { return sounds_; }
    /// The canvas that frames draw into; also measures text for logic. Not owned.
    void setCanvas(Canvas& canvas);
    Canvas& canvas() const { return *canvas_; }

    /// Game state kept per world (the game's globals): created on first use.
    template <class T>
    T& state() {
        // Asked for several times a control a frame: comparing the type's address finds it
        // without the name comparisons that ordering by type costs.
        const std::type_info& type = typeid(T);
        for (const State& s : states_)
            if (s.type == &type) return *static_cast<T*>(s.value.get());
        if (std::shared_ptr<void>* found = findState(type)) return *static_cast<T*>(found->get());
        auto made = std::make_shared<T>();
        T& result = *made;
        states_.push_back({&type, std::move(made)});
        return result;
    }

    // --- rooms ---------------------------------------------------------------------------
    void addRoom(RoomDef room);
    bool hasRoom(const std::string& name) const;
    /// Every room added, by name.
    const std::map<std::string, RoomDef>& rooms() const { return rooms_; }
    /// Builds a room now; for start-up, before the first frame. False if it does not exist.
    bool startRoom(const std::string& name);
    /// Changes room at the end of the current frame: room-end events, then every instance that
    /// is not persistent goes (without its destroy event), then the next room is built.
    bool gotoRoom(const std::string& name);
    const std::string& roomName() const { return room_.name; }
    int roomWidth() const { return room_.width; }
    int roomHeight() const { return room_.height; }
    int fps() const { return room_.fps; }
    /// Layers 0 and 1; any other index reaches a spare layer that is never drawn.
    BackgroundLayer& layer(int index);

    // --- instances -----------------------------------------------------------------------
    /// Places an instance: position, start position and scale, then its create event.
    template <class T>
    T& create(double px, double py) {
        auto owned = std::make_unique<T>();
        T& inst = *owned;
        adopt(std::move(owned), px, py, 1, 1);
        runCreate(inst);
        return inst;
    }
    Instance& place(const Placement& p);

    Instance* get(Handle h) const;
    template <class T>
    T* get(Handle h) const {
        return cast<T>(get(h));
    }
    template <class T>
    static T* cast(Instance* i) {
        return i && i->isA(T::staticType()) ? static_cast<T*>(i) : nullptr;
    }
    void destroy(Handle h);

    /// Visits every active instance of a type (derived types included) in creation order.
    /// Instances created during the visit are not visited.
    template <class F>
    void each(const TypeInfo& t, F&& f) {
        const std::vector<Instance*>& list = listOf(t);
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i)
            if (list[i]->active()) f(*list[i]);
    }
    template <class T, class F>
    void each(F&& f) {
        each(T::staticType(), [&](Instance& i) { f(static_cast<T&>(i)); });
    }
    std::size_t count(const TypeInfo& t) const;
    template <class T>
    std::size_t count() const {
        return count(T::staticType());
    }
    template <class T>
    T* first() {
        for (Instance* i : listOf(T::staticType()))
            if (i->active()) return static_cast<T*>(i);
        return nullptr;
    }
    /// Every live instance, active or not, in creation order (for reports).
    const std::vector<Instance*>& instances() const { return order_; }

    // --- activation ----------------------------------------------------------------------
    /// A deactivated instance runs no events, is not drawn and is not found by any query.
    void deactivate(Handle h);
    void activate(Handle h);
    void deactivateAllExcept(Handle keep);
    void activateAll();

    // --- notifications -------------------------------------------------------------------
    static constexpr int kNotifications = 16;
    /// Runs notification n (0 to 15) on one instance, or on every instance of a type, now.
    void notify(Handle target, int n, Instance& sender);
    void notifyType(const TypeInfo& t, int n, Instance& sender);

    // --- queries -------------------------------------------------------------------------
    /// The first active instance of type t whose hit shape contains the point.
    Instance* instanceAt(double px, double py, const TypeInfo& t);
    /// Active instances of type t whose box overlaps r.
    std::vector<Instance*> overlapping(const Box& r, const TypeInfo& t);
    /// Whether inst placed at (px, py) would overlap no solid instance but itself.
    bool placeFree(const Instance& inst, double px, double py);

    // --- the frame -----------------------------------------------------------------------
    /// One frame: begin step, frame timers, input events, step, built-in motion, end step,
    /// begin draw, draw by depth (higher depth first, ties in creation order), end draw.
    void frame();
    std::int64_t frameCount() const { return frames_; }

  private:
    struct Slot {
        std::unique_ptr<Instance> inst;
        std::uint32_t serial = 0;
    };

    void adopt(std::unique_ptr<Instance> inst, double px, double py, double xs, double ys);
    void runCreate(Instance& inst) { inst.onCreate(); }
    void release(Instance& inst);
    const std::vector<Instance*>& listOf(const TypeInfo& t) const;
    template <class F>
    void forActive(F&& f);

    void runTimers();
    void runInput();
    void runDialogResults();
    void draw();
    void drawBackgrounds(Canvas& canvas);
    void sortDrawList();
    void compact();
    void changeRoom();

    Services services_;
    Canvas* canvas_;
    std::unique_ptr<Canvas> nullCanvas_;
    InputState input_;
    Random random_;
    Effects effects_;
    PictureBank pictures_;
    SoundBank sounds_;
    PathBank paths_;
    struct State {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };
    /// The same type named by another type_info object (one from a shared library).
    std::shared_ptr<void>* findState(const std::type_info& type);
    std::vector<State> states_;

    std::map<std::string, RoomDef> rooms_;
    RoomDef room_;
    std::string pendingRoom_;
    BackgroundLayer spareLayer_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t nextSerial_ = 1;
    std::uint32_t tag_;             ///< put in this world's handles
    std::vector<Instance*> order_;  ///< creation order; dead entries until compaction
    std::map<const TypeInfo*, std::vector<Instance*>> byType_;
    std::vector<std::unique_ptr<Instance>> graveyard_;  ///< kept until the frame ends
    std::vector<Instance*> drawList_;
    std::uint32_t drawListSerial_ = 0;  ///< newest serial already in drawList_
    std::int64_t frames_ = 0;
    std::optional<std::uint64_t> fixedSeed_;
    int armedTimers_ = 0;  ///< over all instances, so a frame without timers skips the phase
    friend class Instance;
};

}  // namespace tandrel
