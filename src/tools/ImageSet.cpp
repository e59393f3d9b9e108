#include "tools/ImageSet.h"

#include "tools/Graphics.h"

ImageSet::ImageSet(int stateCount) {
    states_.reserve(stateCount > 0 ? stateCount : 1);
}

void ImageSet::addState(const platform::Bitmap* sheet, std::vector<int> durations,
                        std::vector<int> widths, std::vector<int> heights,
                        std::vector<int> sequence) {
    State s;
    s.sheet = sheet;
    const int frames = static_cast<int>(durations.size());
    s.frameX.resize(frames);
    s.frameY.resize(frames);
    // Frames run left to right in rows; a new row begins only once the pen
    // has reached or passed the sheet's right edge, and it moves down by the
    // height of the frame that opens it.
    int penX = 0;
    int penY = 0;
    for (int i = 0; i < frames; ++i) {
        if (sheet != nullptr && penX >= sheet->width()) {
            penX = 0;
            penY += at(heights, i);
        }
        s.frameX[i] = penX;
        s.frameY[i] = penY;
        penX += at(widths, i);
    }
    for (int frame : sequence) s.totalAnimTime += at(durations, frame);
    s.animTime = std::move(durations);
    s.frameWidth = std::move(widths);
    s.frameHeight = std::move(heights);
    s.sequence = std::move(sequence);
    states_.push_back(std::move(s));
}

int ImageSet::at(const std::vector<int>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0;
}

const ImageSet::State* ImageSet::state(int s) const {
    return s >= 0 && s < getTotalState() ? &states_[s] : nullptr;
}

int ImageSet::getTotalFrames(int s) const {
    const State* st = state(s);
    return st ? static_cast<int>(st->sequence.size()) : 0;
}

int ImageSet::getAnimTime(int s) const {
    const State* st = state(s);
    return st ? st->totalAnimTime : 0;
}

int ImageSet::getFrameNumber(int s, int position) const {
    const State* st = state(s);
    return st ? at(st->sequence, position) : 0;
}

int ImageSet::getAnimTimeForFrame(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->animTime, frame) : 0;
}

int ImageSet::getFrameWidth(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->frameWidth, frame) : 0;
}

int ImageSet::getFrameHeight(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->frameHeight, frame) : 0;
}

int ImageSet::getFrameX(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->frameX, frame) : 0;
}

int ImageSet::getFrameY(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->frameY, frame) : 0;
}

void ImageSet::draw(Graphics& graphics, int s, int frame, int x, int y) const {
    const State* st = state(s);
    if (st == nullptr || st->sheet == nullptr) return;
    graphics.drawImage(*st->sheet, x, y,
                       platform::Rect{at(st->frameX, frame), at(st->frameY, frame),
                                      at(st->frameWidth, frame), at(st->frameHeight, frame)});
}

void ImageSet::reInitFrames(int s, const platform::Bitmap* sheet) {
    if (s >= 0 && s < getTotalState()) states_[s].sheet = sheet;
}

void ImageSet::free() {
    for (State& s : states_) s.sheet = nullptr;
}

void ImageSet::destroy() {
    states_.clear();
}
