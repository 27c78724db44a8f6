#pragma once
/// @file
/// World, which owns the instances and runs the frame.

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

/// Owns every instance, runs the frame, holds the current room, the input state, the random
/// generator, the effects, the pictures, sounds and paths and the platform services. Worlds
/// share nothing, so two can run side by side in one test. A front end usually has a
/// WorldHost make and run it.
class World {
  public:
    /// The services must be complete and outlive the world. Frames draw into a NullCanvas
    /// until setCanvas.
    explicit World(const Services& services);
    /// Frees every instance: their destructors run, their destroy events do not.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- platform -----------------------------------------------------------------------
    /// The services the world was made with.
    const Services& services() const { return services_; }
    /// The sound service.
    Sound& sound() const { return *services_.sound; }
    /// The vibration service.
    Haptics& haptics() const { return *services_.haptics; }
    /// The settings store.
    SettingsStore& settings() const { return *services_.settings; }
    /// The text-input dialog.
    TextDialog& dialog() const { return *services_.dialog; }
    /// What the game may ask about the system.
    SystemInfo& system() const { return *services_.system; }
    /// The web browser service.
    Browser& browser() const { return *services_.browser; }
    /// The social network; null when the front end has none.
    Social* social() const { return services_.social; }
    /// The leaderboards; null when the front end has none.
    GameServices* gameServices() const { return services_.gameServices; }
    /// The clock.
    Clock& clock() const { return *services_.clock; }
    /// What the player did since the last frame: the front end feeds it, events read it.
    InputState& input() { return input_; }
    /// The world's random generator.
    Random& random() { return random_; }
    /// Seeds the generator from the clock (microseconds and date), unless a fixed seed was
    /// given, which tests and scripted runs use to make a launch repeatable.
    void seedRandomFromClock();
    /// Seeds the generator with `seed` now, and at every later seedRandomFromClock.
    void fixSeed(std::uint64_t seed);
    /// The decorative effects.
    Effects& effects() { return effects_; }
    /// The pictures by asset number (Instance::sprite, backgrounds).
    PictureBank& pictures() { return pictures_; }
    /// The pictures, read only.
    const PictureBank& pictures() const { return pictures_; }
    /// The paths by number (Instance::startPath).
    PathBank& paths() { return paths_; }
    /// The sounds by asset number (Sound::play).
    SoundBank& sounds() { return sounds_; }
    /// The sounds, read only.
    const SoundBank& sounds() const { return sounds_; }
    /// The canvas that frames draw into; also measures text for logic. Not owned: it must
    /// outlive the world, or be replaced first.
    void setCanvas(Canvas& canvas);
    /// The canvas frames draw into: a NullCanvas until setCanvas.
    Canvas& canvas() const { return *canvas_; }

    /// Game state kept per world (the game's globals): a T made by its default constructor on
    /// first use, living as long as the world.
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
    /// Adds a room, replacing any of the same name.
    void addRoom(RoomDef room);
    /// Whether a room of this name was added.
    bool hasRoom(const std::string& name) const;
    /// Every room added, by name.
    const std::map<std::string, RoomDef>& rooms() const { return rooms_; }
    /// Builds a room now; for start-up, before the first frame. False if it does not exist.
    bool startRoom(const std::string& name);
    /// Changes room at the end of the current frame: room-end events, then every instance that
    /// is not persistent goes (without its destroy event), then the next room is built. False,
    /// and nothing changes, if it does not exist.
    bool gotoRoom(const std::string& name);
    /// The current room's name; empty before the first room.
    const std::string& roomName() const { return room_.name; }
    /// The current room's width in pixels.
    int roomWidth() const { return room_.width; }
    /// The current room's height in pixels.
    int roomHeight() const { return room_.height; }
    /// The current room's frames a second (the front end paces frames by it).
    int fps() const { return room_.fps; }
    /// The current room's background layer 0 or 1, to change while it runs; any other index
    /// reaches a spare layer that is never drawn.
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
    /// Places an instance as a room does: position, start position and scale, its create
    /// event, then its creation settings (if it is still alive).
    Instance& place(const Placement& p);

    /// The instance a handle names, or null: no handle, a destroyed instance, or a handle of
    /// another world (a programming error: a checking build stops).
    Instance* get(Handle h) const;
    /// The instance a handle names as a T, or null (also when it is no T).
    template <class T>
    T* get(Handle h) const {
        return cast<T>(get(h));
    }
    /// The instance as a T (its type T or derived from it), or null.
    template <class T>
    static T* cast(Instance* i) {
        return i && i->isA(T::staticType()) ? static_cast<T*>(i) : nullptr;
    }
    /// Destroys the instance a handle names: its destroy event runs at once. Nothing for a
    /// handle that names none, or an instance already being destroyed.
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
    /// Visits every active T as a T&, as each(t, f) does.
    template <class T, class F>
    void each(F&& f) {
        each(T::staticType(), [&](Instance& i) { f(static_cast<T&>(i)); });
    }
    /// The number of active instances of type t (derived types included).
    std::size_t count(const TypeInfo& t) const;
    /// The number of active instances of T (derived types included).
    template <class T>
    std::size_t count() const {
        return count(T::staticType());
    }
    /// The first active T in creation order, or null.
    template <class T>
    T* first() {
        for (Instance* i : listOf(T::staticType()))
            if (i->active()) return static_cast<T*>(i);
        return nullptr;
    }
    /// Every live instance, active or not, in creation order (for reports).
    const std::vector<Instance*>& instances() const { return order_; }

    // --- activation ----------------------------------------------------------------------
    /// A deactivated instance runs no events, is not drawn and is not found by any query; its
    /// timers wait.
    void deactivate(Handle h);
    /// Lets a deactivated instance take part again.
    void activate(Handle h);
    /// Deactivates every instance but one (a pause screen's); noone deactivates all.
    void deactivateAllExcept(Handle keep);
    /// Activates every instance.
    void activateAll();

    // --- notifications -------------------------------------------------------------------
    /// Notification numbers run from 0 to below this.
    static constexpr int kNotifications = 16;
    /// Runs notification n (0 to 15) on one active instance now (Instance::onNotify). A
    /// number out of range is a programming error: a checking build stops, a release build
    /// does nothing.
    void notify(Handle target, int n, Instance& sender);
    /// Runs notification n on every active instance of type t (derived types included) now.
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
    /// The number of frames run.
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
