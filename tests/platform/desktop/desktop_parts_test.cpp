// The desktop front end's plain parts: frame pacing, the letterbox, the canvas gate, the mixer,
// the in-window prompt and the browser launcher.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "fresh_folder.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/letterbox.h"
#include "platform/gl/gated_canvas.h"
#include "tandrel/desktop/mixer.h"
#include "tandrel/desktop/sdl_sound.h"
#include "tandrel/desktop/text_prompt.h"
#include "tandrel/desktop/xdg_browser.h"
#include "tandrel/headless/recording_canvas.h"
#include "tandrel/runtime/keys.h"

namespace tandrel {
namespace {

// ============================================================================ frame pacing

// Frames run over one second of display refreshes at a given rate.
int framesInASecond(FramePacer& pacer, int refreshHz, int fps) {
    int frames = 0;
    for (int i = 0; i < refreshHz; ++i) frames += pacer.advance(1000000 / refreshHz, fps);
    return frames;
}

TEST(FramePacer, KeepsTheRoomRateOnAnyRefreshRate) {
    for (int hz : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        framesInASecond(pacer, hz, 30);  // settle
        const int frames = framesInASecond(pacer, hz, 30);
        EXPECT_NEAR(frames, 30, 1) << hz << " Hz";
    }
}

// A pass runs every frame due and draws the last, so it lasts about one drawn frame: drawing
// that takes up to the cap's time keeps the game's rate, and slower drawing slows the game
// without ever owing more than the cap.
TEST(FramePacer, SlowPassesKeepTheRateUpToTheCap) {
    struct Case {
        std::int64_t passMicros;
        int perSecond;
    };
    const int cap = FramePacer::kMaxFramesPerPass;
    for (const Case c : {Case{70000, 30}, Case{105000, 30}, Case{250000, 30},
                         Case{400000, cap * 1000000 / 400000}, Case{2000000, cap / 2}}) {
        FramePacer pacer;
        std::int64_t frames = 0, passes = 0;
        for (std::int64_t t = 0; t < 20000000; t += c.passMicros, ++passes) {
            const int due = pacer.advance(c.passMicros, 30);
            EXPECT_LE(due, cap);
            frames += due;
        }
        EXPECT_NEAR(frames * 1000000.0 / (passes * c.passMicros), c.perSecond, 0.5)
            << c.passMicros << " us a pass";
    }
}

TEST(FramePacer, AStallIsNotCaughtUp) {
    FramePacer pacer;
    framesInASecond(pacer, 60, 30);
    EXPECT_EQ(pacer.advance(5000000, 30), FramePacer::kMaxFramesPerPass) << "five seconds hidden";
    EXPECT_LE(pacer.advance(16667, 30), 1);
    EXPECT_EQ(pacer.advance(-1000000, 30), 0) << "time going backwards";
    EXPECT_GT(pacer.untilNextFrame(30), 0);
    EXPECT_LE(pacer.untilNextFrame(30), 1000000 / 30);
}

// ============================================================================ letterbox

TEST(Letterbox, CentresTheRoomWithBarsOnTheSpareSides) {
    const Letterbox wide = Letterbox::fit(800, 480, 1000, 400);
    EXPECT_NEAR(wide.scale, 400.0 / 480, 1e-12);
    EXPECT_NEAR(wide.left, (1000 - 800 * 400.0 / 480) / 2, 1e-9);
    EXPECT_EQ(wide.top, 0);
    EXPECT_NEAR(wide.roomX(500), 400, 1e-9);
    EXPECT_NEAR(wide.roomY(400), 480, 1e-9);

    const Letterbox tall = Letterbox::fit(800, 480, 400, 600);
    EXPECT_EQ(tall.scale, 0.5);
    EXPECT_EQ(tall.left, 0);
    EXPECT_EQ(tall.top, 180);
    EXPECT_EQ(tall.roomY(180), 0);
    EXPECT_EQ(tall.roomX(400), 800);
    EXPECT_LT(tall.roomY(100), 0) << "a press on a bar lies outside the room";

    const Letterbox none = Letterbox::fit(800, 480, 0, 0);
    EXPECT_EQ(none.scale, 1);
}

// ============================================================================ the canvas gate

// The window puts the gate over another canvas when it changes renderers or makes its context
// again: drawing then starts from the new canvas's screen, never from a surface of the old one,
// so a frame not shown still draws nothing there.
TEST(GatedCanvas, OverAnotherCanvasDrawsFromItsScreen) {
    RecordingCanvas first, second;
    GatedCanvas gate(first);
    const ImageId surface = gate.createSurface(16, 16);
    gate.setTarget(surface);
    gate.setDrawing(false);
    gate.rect(0, 0, 4, 4, colors::red, false);
    ASSERT_EQ(first.callsOf(DrawOp::rect).size(), 1u) << "a surface is drawn into when not shown";

    gate.setCanvas(second);
    gate.rect(0, 0, 4, 4, colors::red, false);
    EXPECT_TRUE(second.callsOf(DrawOp::rect).empty()) << "the new screen, in a frame not shown";
    gate.setDrawing(true);
    gate.rect(1, 1, 4, 4, colors::blue, false);
    const std::vector<DrawCall> drawn = second.callsOf(DrawOp::rect);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].target, noImage);
    EXPECT_EQ(first.callsOf(DrawOp::rect).size(), 1u) << "nothing more reached the old canvas";
    EXPECT_EQ(gate.textWidth(1, "ab"), second.textWidth(1, "ab"));
}

// ============================================================================ mixer

SoundClip clip(float value, std::size_t samples, int rate = 44100) {
    SoundClip c;
    c.sampleRate = rate;
    c.samples.assign(samples, value);
    return c;
}

TEST(Mixer, PlaysToTheEndOrLoopsAndStopsEveryInstance) {
    Mixer m(44100);
    const SoundClip shortClip = clip(0.25f, 100), loop = clip(0.5f, 64);
    m.play(1, shortClip, 1, false);
    m.play(2, loop, 1, true);
    m.play(2, loop, 1, true);
    std::vector<float> out(2 * 256);
    m.mix(out.data(), 256, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "two loops and one shot add up (and are clipped at 1)";
    EXPECT_FLOAT_EQ(out[2 * 200], 1.0f) << "the loops go on";
    EXPECT_FALSE(m.isPlaying(1)) << "the one-shot sound has ended";
    EXPECT_TRUE(m.isPlaying(2));
    m.stop(2);
    EXPECT_FALSE(m.isPlaying(2)) << "every instance stops";
    m.mix(out.data(), 256, 2);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(Mixer, ResamplesToTheOutputRate) {
    Mixer m(44100);
    const SoundClip half = clip(0.1f, 22050, 22050);  // half a second at half the rate
    m.play(1, half, 0, false);
    std::vector<float> out(44100);
    m.mix(out.data(), 22050, 1);
    EXPECT_TRUE(m.isPlaying(1));
    m.mix(out.data(), 22060, 1);
    EXPECT_FALSE(m.isPlaying(1));
}

TEST(Mixer, AFullMixerGivesAVoiceToEqualOrHigherPriority) {
    Mixer m;
    const SoundClip c = clip(0.01f, 1000);
    for (int i = 0; i < Mixer::kVoices; ++i) m.play(100 + i, c, 5, true);
    m.play(1, c, 4, true);  // every voice is above it
    EXPECT_FALSE(m.isPlaying(1));
    m.play(2, c, 5, true);  // equal priority takes the oldest voice
    EXPECT_TRUE(m.isPlaying(2));
    EXPECT_FALSE(m.isPlaying(100));
    m.play(3, c, 9, true);  // higher priority takes the oldest of the lowest
    EXPECT_TRUE(m.isPlaying(3));
    EXPECT_FALSE(m.isPlaying(101));
    EXPECT_TRUE(m.isPlaying(102));
    EXPECT_EQ(m.voices(), Mixer::kVoices);
    m.play(4, SoundClip{}, 9, false);  // an empty clip plays nothing
    EXPECT_FALSE(m.isPlaying(4));
}

TEST(SdlSound, WithoutAnAudioDeviceEverythingIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    SoundBank bank;
    bank.add(clip(0.5f, 1000));
    SdlSound sound;
    sound.attach(bank);
    EXPECT_FALSE(sound.hasDevice());
    sound.play(0, 1, true);
    EXPECT_FALSE(sound.isPlaying(0));
    sound.stop(0);
    sound.stopAll();
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlSound, PlaysThroughADeviceUntilStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundBank bank;
    bank.add(clip(0.5f, 1000));
    SdlSound sound;
    sound.attach(bank);
    ASSERT_TRUE(sound.hasDevice());
    sound.play(0, 1, true);
    sound.play(7, 1, true);  // no such sound
    EXPECT_TRUE(sound.isPlaying(0));
    EXPECT_FALSE(sound.isPlaying(7));
    sound.stop(0);
    EXPECT_FALSE(sound.isPlaying(0));
    unsetenv("SDL_AUDIODRIVER");
}

// ============================================================================ the prompt

TEST(TextPrompt, AnswersConfirmedOrCancelledInOrder) {
    TextPrompt p;
    DialogResult r;
    const int first = p.requestText("Your name?", "Al");
    const int second = p.requestNumber("How many?", 12.7);
    const int third = p.requestText("Town?", "No\\#1 # 2");  // a textbox's escaped default
    EXPECT_FALSE(p.poll(r)) << "nothing is answered before the player acts";
    ASSERT_TRUE(p.showing());
    EXPECT_EQ(p.reply(), "Al");
    p.typeText("ex #1");
    p.keyDown(keys::backspace);
    p.typeText("\xc3\xa9");  // é, one character
    p.keyDown(keys::enter);
    ASSERT_TRUE(p.poll(r));
    EXPECT_EQ(r.id, first);
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.text, "Alex #\xc3\xa9");

    EXPECT_EQ(p.reply(), "12");
    p.keyDown(keys::backspace);
    p.keyDown(keys::backspace);
    p.typeText("-4x2.5");  // only a whole number gets in
    EXPECT_EQ(p.reply(), "-425");
    p.keyDown(keys::escape);
    ASSERT_TRUE(p.poll(r));
    EXPECT_EQ(r.id, second);
    EXPECT_FALSE(r.confirmed);
    EXPECT_EQ(r.number, -425);

    EXPECT_EQ(p.reply(), "No#1 # 2");  // as the text rule shows it, on one line
    p.keyDown(keys::enter);
    ASSERT_TRUE(p.poll(r));
    EXPECT_EQ(r.id, third);
    EXPECT_EQ(r.text, "No#1 # 2");  // no backslash gained on the way round
    EXPECT_FALSE(p.showing());
    EXPECT_FALSE(p.keyDown(keys::enter)) << "without a prompt the keys are the game's";
}

// A default longer than a reply may be is cut to whole characters: cut by bytes, 250 signs
// of three bytes left 66 of them and two bytes of a broken one, which a confirm stored.
TEST(TextPrompt, ALongDefaultIsCutToWholeCharacters) {
    struct Case {
        const char* name;
        std::string sign;
    };
    const Case cases[] = {{"one byte", "a"},
                          {"two bytes", "\xc3\xa9"},
                          {"three bytes", "\xe2\x82\xac"},
                          {"four bytes", "\xf0\x9f\x8c\xbf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string initial;
        for (int i = 0; i < 250; ++i) initial += c.sign;
        TextPrompt p;
        p.requestText("Name?", initial);
        std::string kept;
        for (std::size_t i = 0; i < TextPrompt::kLongest; ++i) kept += c.sign;
        EXPECT_EQ(p.reply(), kept);
        p.typeText("x");  // full: nothing more gets in
        p.keyDown(keys::enter);
        DialogResult r;
        ASSERT_TRUE(p.poll(r));
        EXPECT_EQ(r.text, kept);
    }
}

TEST(TextPrompt, ButtonsAnswerAndOtherPressesAreHeld) {
    TextPrompt p;
    DialogResult r;
    p.requestText("Name?", "");
    EXPECT_TRUE(p.press(5, 5, 800, 480)) << "a press outside the prompt is taken, not passed on";
    EXPECT_TRUE(p.showing());
    const Box cancel = TextPrompt::cancelButton(800, 480);
    p.press(cancel.left + 2, cancel.top + 2, 800, 480);
    ASSERT_TRUE(p.poll(r));
    EXPECT_FALSE(r.confirmed);

    p.requestNumber("Age?", 3);
    RecordingCanvas canvas;
    p.draw(canvas, 800, 480);
    EXPECT_EQ(canvas.alpha(), 1) << "the opacity is as it was";
    const auto texts = canvas.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Age?"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3|"), texts.end());
    const Box ok = TextPrompt::okButton(800, 480);
    p.press(ok.left + 2, ok.top + 2, 800, 480);
    ASSERT_TRUE(p.poll(r));
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.number, 3);
    EXPECT_EQ(r.text, "3");
}

// ============================================================================ the browser

TEST(XdgBrowser, OpensOnlyWebAddressesAsOneArgument) {
    namespace fs = std::filesystem;
    const fs::path dir = testing_files::freshFolder("tandrel_xdg_");
    const fs::path stub = dir / "open-stub", log = dir / "args";
    std::ofstream(stub) << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\" >> '" << log.string()
                        << "'; done\n";
    fs::permissions(stub, fs::perms::owner_all);

    XdgBrowser browser(stub.string());
    const std::string tricky =
        "https://x.example/?q=a b;touch " + (dir / "pwned").string() + "&t=$(id)`id`";
    browser.openUrl(tricky);
    browser.openUrl("file:///etc/passwd");
    browser.openUrl("--help");
    browser.openUrl("javascript:alert(1)");
    browser.openUrl("https://x.example/\nsecond line");
    for (int i = 0; i < 200 && browser.running() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(log);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "[" + tricky + "]\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_TRUE(XdgBrowser::isWebAddress("HTTP://EXAMPLE.ORG/"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tandrel
