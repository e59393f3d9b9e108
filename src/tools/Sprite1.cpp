/*
 * Turns clock readings into a frame to show: cycle() moves the sequence position and looks up its
 * frame number, and draw() hands that number to the image set. The set is shared, so changes made
 * to it here reach its other holders. Without a set the sprite stands still and draws nothing.
 */
#include "tools/Sprite1.h"

#include "framework/Tools.h"
#include "platform/Platform.h"
#include "tools/Graphics.h"

Sprite1::Sprite1(platform::Platform& clock, std::shared_ptr<ImageSet> set, int state, int position)
    : clock_(clock), imageSet_(std::move(set)) {
    // Forced because currentState_ already holds 0, and a plain setState(0) would return before
    // noting the start time.
    setState(state, true);
    currentFrameIndex_ = position;
    if (imageSet_) currentFrame_ = imageSet_->getFrameNumber(currentState_, position);
}

int Sprite1::now() const {
    return Tools::CurrentTimeMillis(clock_);
}

void Sprite1::setState(int state, bool force) {
    if (state == currentState_ && !force) return;
    currentState_ = state;
    currentFrameIndex_ = 0;
    currentFrame_ = imageSet_ ? imageSet_->getFrameNumber(state, 0) : 0;
    totalCycles_ = 0;
    currentStateBegan_ = now();
}

void Sprite1::reset() {
    currentFrameIndex_ = 0;
    currentFrame_ = imageSet_ ? imageSet_->getFrameNumber(currentState_, 0) : 0;
    totalCycles_ = 0;
    currentStateBegan_ = 0;
    lastFrameChange_ = 0;
}

void Sprite1::cycle(int /*elapsedMs*/) {
    if (!imageSet_) return;
    const int length = imageSet_->getTotalFrames(currentState_);
    // A one-frame sequence is a still picture.
    if (length <= 1 || imageSet_->getAnimTime(currentState_) <= 0) return;
    const int t = now();
    // A 100 ms frame entered at 1000 still stands at 1100 and steps at 1101.
    if (t - lastFrameChange_ <= imageSet_->getAnimTimeForFrame(currentState_, currentFrame_))
        return;
    ++currentFrameIndex_;
    lastFrameChange_ = t;
    // In an order of three, the step from position 2 wraps to 0 and counts a pass, so a pass
    // counts only once the last frame has had its time.
    if (currentFrameIndex_ >= length) {
        currentFrameIndex_ = 0;
        ++totalCycles_;
    }
    currentFrame_ = imageSet_->getFrameNumber(currentState_, currentFrameIndex_);
}

void Sprite1::draw(Graphics& graphics, int x, int y) {
    x_ = x;
    y_ = y;
    if (imageSet_) imageSet_->draw(graphics, currentState_, currentFrame_, x, y);
}

int Sprite1::getCurrentFrameWidth() const {
    return imageSet_ ? imageSet_->getFrameWidth(currentState_, currentFrame_) : 0;
}

int Sprite1::getCurrentFrameHeight() const {
    return imageSet_ ? imageSet_->getFrameHeight(currentState_, currentFrame_) : 0;
}

int Sprite1::getTimeInCurrentState() const {
    return now() - currentStateBegan_;
}

void Sprite1::reInitFrames(int state, const platform::Bitmap* sheet) {
    if (imageSet_) imageSet_->reInitFrames(state, sheet);
}

void Sprite1::free() {
    if (imageSet_) imageSet_->free();
}

void Sprite1::destroy() {
    // The set is emptied first, because after reset() this sprite has no pointer left to reach it
    // by.
    if (imageSet_) imageSet_->destroy();
    imageSet_.reset();
}
