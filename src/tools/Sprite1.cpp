#include "tools/Sprite1.h"

#include "framework/Tools.h"
#include "platform/Platform.h"
#include "tools/Graphics.h"

Sprite1::Sprite1(platform::Platform& clock, std::shared_ptr<ImageSet> set, int state, int position)
    : clock_(clock), set_(std::move(set)) {
    setState(state, true);
    currentFrameIndex_ = position;
    if (set_) currentFrame_ = set_->getFrameNumber(currentState_, position);
}

int Sprite1::now() const {
    return Tools::CurrentTimeMillis(clock_);
}

void Sprite1::setState(int state, bool force) {
    if (state == currentState_ && !force) return;
    currentState_ = state;
    currentFrameIndex_ = 0;
    currentFrame_ = set_ ? set_->getFrameNumber(state, 0) : 0;
    totalCycles_ = 0;
    currentStateBegan_ = now();
}

void Sprite1::reset() {
    currentFrameIndex_ = 0;
    currentFrame_ = set_ ? set_->getFrameNumber(currentState_, 0) : 0;
    totalCycles_ = 0;
    currentStateBegan_ = 0;
    lastFrameChange_ = 0;
}

void Sprite1::cycle(int /*elapsedMs*/) {
    if (!set_) return;
    const int length = set_->getTotalFrames(currentState_);
    // A one-frame sequence is a still picture.
    if (length <= 1 || set_->getAnimTime(currentState_) <= 0) return;
    const int t = now();
    if (t - lastFrameChange_ <= set_->getAnimTimeForFrame(currentState_, currentFrame_)) return;
    ++currentFrameIndex_;
    lastFrameChange_ = t;
    if (currentFrameIndex_ >= length) {
        currentFrameIndex_ = 0;
        ++totalCycles_;
    }
    currentFrame_ = set_->getFrameNumber(currentState_, currentFrameIndex_);
}

void Sprite1::draw(Graphics& graphics, int x, int y) {
    if (set_) set_->draw(graphics, currentState_, currentFrame_, x, y);
}

int Sprite1::getCurrentFrameWidth() const {
    return set_ ? set_->getFrameWidth(currentState_, currentFrame_) : 0;
}

int Sprite1::getCurrentFrameHeight() const {
    return set_ ? set_->getFrameHeight(currentState_, currentFrame_) : 0;
}

int Sprite1::getTimeInCurrentState() const {
    return now() - currentStateBegan_;
}

void Sprite1::reInitFrames(int state, const platform::Bitmap* sheet) {
    if (set_) set_->reInitFrames(state, sheet);
}

void Sprite1::free() {
    if (set_) set_->free();
}

void Sprite1::destroy() {
    if (set_) set_->destroy();
    set_.reset();
}
