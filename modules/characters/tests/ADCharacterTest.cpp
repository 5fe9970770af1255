/*
 * Tests the character against fakes: a host that lends a fresh animation set and deletes it on
 * return, animations of fixed size that record where they are drawn, and a sound system that
 * records its calls. Each test writes a character file into an in-memory file system and loads it.
 * It then checks actions, steps, the wrap, the view test, volumes and collision through the
 * recorded calls and the figure's position.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseSound.h"
#include "ADCharacter.h"
#include "MemoryFileSystem.h"

namespace {

// An animation of a fixed size with a number of one-step frames; Collides answers whether the two
// boxes overlap, which is enough to see that the character asks.
class FakeAnimation final : public ADBaseAnimation {
public:
    FakeAnimation(int32_t id, int32_t frames, int32_t w, int32_t h) : frames(frames), w(w), h(h) {
        animationId = id;
    }
    ~FakeAnimation() = default;
    // Steps to the next frame and wraps to 0 after the last, answering false on the wrap: with 3
    // frames the sequence is 1, 2, 0.
    bool Advance() override {
        if (++frame >= frames) {
            frame = 0;
            return false;
        }
        return true;
    }
    // Advances before recording, so the first draw of a fresh animation shows frame 1. The
    // recorded point is the one the character passed in.
    int32_t AdvanceAndDrawCached(ADBaseScreen*, int32_t, int32_t x, int32_t y) override {
        Advance();
        draws.push_back({x, y});
        return frame;
    }
    int32_t DrawCached(ADBaseScreen*, int32_t, int32_t x, int32_t y) override {
        draws.push_back({x, y});
        return 0;
    }
    int32_t CurrentFrame() override { return frame; }
    int32_t FrameCount() override { return frames; }
    int32_t SetFrame(int32_t index) override { return frame = index; }
    int32_t Width() override { return w; }
    int32_t Height() override { return h; }
    void ResolveImages() override { ++resolved; }
    // Always answers true, so in these tests a CollidesWith result comes from the character's box
    // check alone.
    bool Collides(int32_t, int32_t, ADBaseAnimation*, int32_t, int32_t) override { return true; }

    int32_t frames, w, h, frame = 0, resolved = 0;
    std::vector<std::pair<int32_t, int32_t>> draws;
};

class FakeAnimations final : public ADBaseAnimations {
public:
    ~FakeAnimations() = default;
    // Animations 5 and 6 are made only once per set, so a second Load into the same set keeps the
    // pointers that earlier actions hold. Both are 3 frames of 20 by 30.
    int32_t Load(ADBaseImageCache*, const std::string& name, ADBaseFileSystem*) override {
        loaded.push_back(name);
        for (int32_t id : {5, 6}) {
            if (byId.count(id) == 0) {
                byId[id] = std::make_unique<FakeAnimation>(id, 3, 20, 30);
            }
        }
        return 1;
    }
    ADBaseAnimation* Find(int32_t id) override {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second.get();
    }
    std::vector<std::string> loaded;
    std::map<int32_t, std::unique_ptr<FakeAnimation>> byId;
};

class FakeSound final : public ADBaseSound {
public:
    ~FakeSound() = default;
    // Only the name Bark has a sound, with id 7; any other name gives -1.
    int32_t SoundId(const std::string& name, int32_t) override { return name == "Bark" ? 7 : -1; }
    bool Play(int32_t id, int32_t volume, bool loop) override {
        plays.push_back({id, volume, loop});
        return true;
    }
    void Stop(int32_t id) override { stops.push_back(id); }
    void SetVolume(int32_t id, int32_t volume) override { volumes.push_back({id, volume}); }
    struct PlayCall {
        int32_t id, volume;
        bool loop;
    };
    std::vector<PlayCall> plays;
    std::vector<int32_t> stops;
    std::vector<std::pair<int32_t, int32_t>> volumes;
};

// Lends a new set on each obtain and deletes it on return. lent is the set lent last, and the
// counters let a test check that every set goes back.
struct Host {
    FakeAnimations* lent = nullptr;
    int obtained = 0;
    int returned = 0;
    static bool Callback(void* context, int32_t message, int32_t, void* param2) {
        auto* host = static_cast<Host*>(context);
        if (message == HM_OBTAIN_ANIMATIONS) {
            host->lent = new FakeAnimations();
            ++host->obtained;
            auto* result = static_cast<ObtainResult*>(param2);
            result->ok = true;
            result->object = host->lent;
            return true;
        }
        if (message == HM_RETURN_ANIMATIONS) {
            delete static_cast<FakeAnimations*>(static_cast<ADBaseAnimations*>(param2));
            ++host->returned;
            return true;
        }
        return false;
    }
};

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override { character.SetHostCallback(&Host::Callback, &host); }
    bool Load(const std::string& text) {
        files.files["Chars\\dog.txt"] = text;
        return character.Load(nullptr, "Chars\\dog.txt", "Chars\\", &files, &sound);
    }
    // Looks into the set lent last; at throws if that set holds no such id.
    FakeAnimation* Animation(int32_t id) { return host.lent->byId.at(id).get(); }

    Host host;
    MemoryFileSystem files;
    FakeSound sound;
    ADCharacter character;
};

TEST_F(CharacterTest, ActionsTakeTheirAnimationFromTheSetLoadedBefore) {
    // Move:9 comes before Anims and so has no animation. Logic:x is not a number and keeps -1.
    ASSERT_TRUE(Load("Id:12\nMove:9,5,0,0\nAnims:dog.anm\nMove:0,5,0,0\nMove: 1,6,8,0\nLogic:x\n"));
    EXPECT_EQ(character.Id(), 12);
    EXPECT_EQ(character.Logic(), -1);
    EXPECT_EQ(host.lent->loaded, std::vector<std::string>{"Chars\\dog.anm"});
    ASSERT_EQ(character.ActionCount(), 3);
    EXPECT_EQ(character.ActionAt(0)->animation, nullptr); // Move before Anims
    EXPECT_EQ(character.ActionAt(2)->animation, Animation(6));
    EXPECT_EQ(Animation(5)->resolved, 1); // two actions share animation 5: bound once

    character.SetAction(2);
    character.SetPosition(1, 100, 50);
    // Three frames: the step is added once per cycle, when the last frame is drawn.
    bool last[6];
    // With 3 frames the draws reach frames 1, 2, 0, 1, 2, 0. Calls 2 and 5 land on the last frame,
    // so the step of 8 is added twice: 100 + 16 = 116.
    for (bool& l : last) {
        l = character.PlayInView(nullptr, 0, 0, 640, 480);
    }
    int32_t layer, x, y;
    character.GetPosition(layer, x, y);
    EXPECT_EQ(x, 116);
    EXPECT_FALSE(last[0]);
    EXPECT_TRUE(last[1]);
    EXPECT_TRUE(last[4]);

    // Past 640 - width the figure starts again at the left edge.
    character.SetPosition(1, 615, 50);
    // Width 20: 615 + 8 = 623 passes 640 - 20 = 620.
    character.Walk();
    character.GetPosition(layer, x, y);
    EXPECT_EQ(x, 0);
}

TEST_F(CharacterTest, ActionWithoutAnimationStepsEveryCallAndHasNoSize) {
    // Animation 99 is not found and there is no Anims line, so the action has no animation. Each
    // Play counts as a last frame and steps by (3,1).
    ASSERT_TRUE(Load("Move:0,99,3,1\n"));
    character.SetAction(0);
    EXPECT_TRUE(character.PlayToBackSurface(nullptr));
    EXPECT_TRUE(character.PlayToBackSurface(nullptr));
    int32_t layer, x, y;
    character.GetPosition(layer, x, y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(character.Width(), 0);
    EXPECT_FALSE(character.Advance());
    ADCharacterBox box;
    EXPECT_FALSE(character.Bounds(box));
    character.SetAction(5); // no such action: nothing happens
    EXPECT_FALSE(character.PlayToBackSurface(nullptr));
}

TEST_F(CharacterTest, AStepBeyondTheLimitIsCutToIt) {
    // Steps this large used to overflow the position on the second walk.
    ASSERT_TRUE(Load("Move:0,99,1852773225,-2000000000\n"));
    character.SetAction(0);
    character.SetPosition(1, 0, 0);
    // Each walk moves x by 4096, past 640, so x wraps to 0; y only falls, by 4096 twice.
    character.Walk();
    character.Walk();
    int32_t layer, x, y;
    character.GetPosition(layer, x, y);
    EXPECT_EQ(x, 0); // past the screen's right edge: back to the left
    EXPECT_EQ(y, -2 * ADAction::kMaxStep);
}

TEST_F(CharacterTest, PlayInViewLeftOfTheViewNeitherDrawsNorAdvances) {
    ASSERT_TRUE(Load("Anims:a\nMove:0,5,4,0\n"));
    character.SetAction(0);
    character.SetPosition(0, 100, 10);
    // The right edge 100 + 20 = 120 lies left of 200, so the figure is out of view.
    EXPECT_FALSE(character.PlayInView(nullptr, 200, 0, 840, 480));
    EXPECT_EQ(Animation(5)->frame, 0);
    EXPECT_TRUE(Animation(5)->draws.empty());
    // Touching the left edge (x + width = left) counts as in view.
    character.PlayInView(nullptr, 120, 0, 760, 480);
    // Drawn at view coordinates: 100 - 120 and 10 - 0.
    ASSERT_EQ(Animation(5)->draws.size(), 1u);
    EXPECT_EQ(Animation(5)->draws[0], std::make_pair(-20, 10));
}

TEST_F(CharacterTest, SoundVolumeFallsWithDistance) {
    // Sound:1 gives Bark to the second action; Sound:7 names no place in the list and is dropped.
    ASSERT_TRUE(Load("Anims:a\nMove:0,5,0,0\nMove:1,6,0,0\nSound:1,Bark,80,L,300\nSound:7,Bark,80,L,300\n"));
    character.SetPosition(0, 1000, 100);
    character.SetAction(1); // no listener yet: the sound is taken but not started
    EXPECT_TRUE(sound.plays.empty());
    // Volume is trunc(300 / distance * 80), capped at 80, where distance is the larger axis gap
    // from (1000,100). So 600 gives 40, 1200 gives 20, 300 gives 80, 10 is capped at 80 and 0
    // gives 0. (400,0) gives max(600, 100) = 600 and so 40.
    const struct {
        int32_t lx, ly, volume;
    } cases[] = {{1600, 100, 40}, {1000, 1300, 20}, {1300, 100, 80},
                 {1010, 90, 80},  {1000, 100, 0},   {400, 0, 40}};
    for (const auto& c : cases) {
        sound.volumes.clear();
        character.SetListener(c.lx, c.ly);
        ASSERT_EQ(sound.volumes.size(), 1u);
        EXPECT_EQ(sound.volumes[0], std::make_pair(7, c.volume)) << c.lx << "," << c.ly;
    }
    // Switching away and back starts the sound again, looped, at the volume for the distance.
    character.SetListener(1600, 100);
    character.SetAction(0);
    character.SetAction(1);
    ASSERT_EQ(sound.plays.size(), 1u);
    EXPECT_EQ(sound.plays[0].id, 7);
    EXPECT_EQ(sound.plays[0].volume, 40);
    EXPECT_TRUE(sound.plays[0].loop);
    // Each change of sound stops the previous id: -1 before the first Bark, 7 when action 0 has
    // none, and -1 again before Bark returns.
    EXPECT_EQ(sound.stops, (std::vector<int32_t>{-1, 7, -1}));
}

TEST_F(CharacterTest, CollisionAsksTheOtherAnimationOnlyWhenTheBoxesMeet) {
    ASSERT_TRUE(Load("Anims:a\nMove:0,5,0,0\n"));
    character.SetAction(0);
    ADCharacter other;
    Host otherHost;
    other.SetHostCallback(&Host::Callback, &otherHost);
    // Reads the same file with its own host, so the other character holds a separate set and
    // animation.
    ASSERT_TRUE(other.Load(nullptr, "Chars\\dog.txt", "Chars\\", &files, &sound));
    other.SetAction(0);
    character.SetPosition(0, 0, 0);
    other.SetPosition(0, 20, 30); // corners touch
    EXPECT_TRUE(character.CollidesWith(&other));
    // Its box now starts at x 21, one past our right edge at 20.
    other.SetPosition(0, 21, 0);
    EXPECT_FALSE(character.CollidesWith(&other));
    EXPECT_FALSE(character.CollidesWith(nullptr));
    // Unloading gives the other character's set back to its own host.
    other.Unload();
    EXPECT_EQ(otherHost.returned, 1);
}

TEST_F(CharacterTest, MissingFileKeepsWhatWasLoadedAndBadInputLoads) {
    ASSERT_TRUE(Load("Anims:a\nMove:0,5,0,0\n"));
    // Load checks the file before clearing anything, so this failure keeps the one action loaded
    // before.
    EXPECT_FALSE(character.Load(nullptr, "Chars\\none.txt", "", &files, &sound));
    EXPECT_EQ(character.ActionCount(), 1);

    // Holds embedded zero bytes; sizeof less the terminator keeps all of them in the string.
    static const char kBinary[] = "Anims:\x01\x02\xff\nMove:\0\0,5,x,y\n:\n::\nAnims:b\nAnims:c\n";
    const std::string bad[] = {
        "Move:\nMove:,,,\nMove:1,2\nSound:\nSound:0\nSound:-1,Bark\nId:99999999999\n",
        std::string(kBinary, sizeof(kBinary) - 1),
        "Sound:0,Bark,abc,L,0\nMove:0,5,1,1\nSound:0,Bark,abc,L,0\n",
    };
    // Each text must load and then survive an action choice, a listener and a play, whatever its
    // fields hold.
    for (const std::string& text : bad) {
        EXPECT_TRUE(Load(text));
        character.SetAction(0);
        character.SetListener(10, 10);
        character.PlayInView(nullptr, 0, 0, 640, 480);
    }
    EXPECT_EQ(host.obtained, 2); // the binary file's three Anims lines share one set
    character.Unload();
    // Bad texts 0 and 2 have no Anims line, and each new Load first returns the set held. So by
    // the end every set obtained has gone back.
    EXPECT_EQ(host.obtained, host.returned);
}

} // namespace
