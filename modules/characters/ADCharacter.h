#pragma once
// The character object (type 8001). The character file is text, one "key:value" per line:
//   Id:n                       the character's id
//   Anims:file                 its animation set (baseDir + file), obtained from the host
//   Move:n,animationId,dx,dy   appends an action (Anims first, so that the animation is found)
//   Logic:n                    what kind of figure it is (Logic(); 30 a checkpoint flag)
//   Sound:index,name,volume,L,range   a sound for the action at that place ("L" loops it)
// Keys are compared exactly, other lines are ignored, a field that is not a number takes its default.
#include <cstdint>
#include <string>
#include <vector>

#include "ADAction.h"
#include "ADBaseCharacter.h"

class ADBaseAnimations;

class ADCharacter final : public ADBaseCharacter {
public:
    static constexpr const char* kObjectName = "ADCharacter";

    ADCharacter() = default;
    ~ADCharacter();

    bool Load(ADBaseImageCache* cache, const std::string& fileName, const std::string& baseDir,
              ADBaseFileSystem* files, ADBaseSound* sound) override;
    void Unload() override;
    void SetAction(int32_t number) override;
    int32_t Action() override { return actionIndex; }
    void SetPosition(int32_t layer, int32_t x, int32_t y) override;
    bool GetPosition(int32_t& layer, int32_t& x, int32_t& y) override;
    bool PlayAltToDC(ADDeviceContext* dc) override;
    bool PlayToBackSurface(ADBaseScreen* screen) override;
    bool PlayAltToSurface(ADBaseDirectDrawSurface* surface) override;
    bool Walk() override;
    bool PlayInView(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    bool PlayAltInView(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) override;
    int32_t Width() override;
    int32_t Height() override;
    int32_t HitTest(ADHitRect& rect) override;
    bool TouchesPolygon(ADPolygon* polygon) override;
    bool CollidesWith(ADBaseCharacter* other) override;
    bool CollidesWithAnimation(ADBaseAnimation* animation, int32_t ax, int32_t ay) override;
    bool Bounds(ADCharacterBox& box) override;
    bool Advance() override;
    int32_t CurrentFrame() override;
    bool SetFrame(int32_t index) override;
    void CurrentPoint(int32_t& px, int32_t& py) override;
    bool DrawAt(ADBaseScreen* screen, int32_t sx, int32_t sy) override;
    bool DrawInView(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void UpdateSound() override;
    void StopSound() override;
    void SetListener(int32_t lx, int32_t ly) override;

    int32_t Id() const { return id; }
    int32_t Logic() override { return logic; }
    int32_t ActionCount() const { return static_cast<int32_t>(actions.size()); }
    const ADAction* ActionAt(int32_t index) const;
    int32_t ListenerDistance() const { return listenerDistance; }

private:
    ADAction* Current();
    ADBaseAnimation* CurrentAnimation();
    void ReadLine(const std::string& line);
    // After a Play operation: the step at the last frame, x wrapped at the screen's right edge.
    bool StepAfterPlay(bool lastFrame);
    bool AtLastFrame();
    bool InView(int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t VolumeAt(int32_t distance) const;
    void ReturnAnimationSet();

    int32_t id = -1;
    ADBaseImageCache* imageCache = nullptr;
    ADBaseAnimations* animationSet = nullptr;
    ADBaseFileSystem* fileSystem = nullptr;
    ADBaseSound* soundSystem = nullptr;
    std::string baseDir;
    std::vector<ADAction> actions;
    int32_t logic = -1;
    int32_t actionIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t layer = 0;
    int32_t soundId = -1;
    int32_t soundVolume = 100;
    int32_t listenerDistance = 0;
    int32_t soundRange = 600;
    bool soundLoops = false;
};
