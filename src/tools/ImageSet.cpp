/*
 * Lays the frames of each animation state out on its sheet once, when the state is added, and
 * afterwards answers lookups from the stored tables. Lookups pass through state() and at(), so an
 * unknown state or index yields 0. Drawing turns a frame's stored position and size into a source
 * rectangle for Graphics::drawImage.
 */
#include "tools/ImageSet.h"

#include "tools/Graphics.h"

ImageSet::ImageSet(int stateCount) {
    // A negative count would become a huge unsigned size in reserve(), so anything below 1 asks
    // for room for one.
    states_.reserve(stateCount > 0 ? stateCount : 1);
}

void ImageSet::addState(const platform::Bitmap* sheet, std::vector<int> durations,
                        std::vector<int> widths, std::vector<int> heights,
                        std::vector<int> sequence) {
    State s;
    s.stateFrames = sheet;
    const int frames = static_cast<int>(durations.size());
    s.stateFrameX.resize(frames);
    s.stateFrameY.resize(frames);
    // Frames run left to right in rows; a new row begins only once the pen
    // has reached or passed the sheet's right edge, and it moves down by the
    // height of the frame that opens it.
    int penX = 0;
    int penY = 0;
    // On a sheet 100 wide with four frames of 40 x 30, the pen stands at 0, 40 and 80, then at
    // 120, so the fourth frame opens a row at (0, 30). Without a sheet there is no edge, and the
    // frames share one row.
    for (int i = 0; i < frames; ++i) {
        if (sheet != nullptr && penX >= sheet->width()) {
            penX = 0;
            penY += at(heights, i);
        }
        s.stateFrameX[i] = penX;
        s.stateFrameY[i] = penY;
        penX += at(widths, i);
    }
    // Must come before the moves below, which take `durations` away. Durations 100 and 50 played
    // in the order 0, 1, 0 total 250.
    for (int frame : sequence) s.stateTotalAnimTime += at(durations, frame);
    s.stateAnimTime = std::move(durations);
    s.stateFrameWidth = std::move(widths);
    s.stateFrameHeight = std::move(heights);
    s.stateFramesArray = std::move(sequence);
    states_.push_back(std::move(s));
}

int ImageSet::at(const std::vector<int>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0;
}

// The pointer goes into states_, so it must not be kept across addState() or destroy().
const ImageSet::State* ImageSet::state(int s) const {
    return s >= 0 && s < getTotalState() ? &states_[s] : nullptr;
}

int ImageSet::getTotalFrames(int s) const {
    const State* st = state(s);
    return st ? static_cast<int>(st->stateFramesArray.size()) : 0;
}

int ImageSet::getAnimTime(int s) const {
    const State* st = state(s);
    return st ? st->stateTotalAnimTime : 0;
}

int ImageSet::getFrameNumber(int s, int position) const {
    const State* st = state(s);
    return st ? at(st->stateFramesArray, position) : 0;
}

int ImageSet::getAnimTimeForFrame(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->stateAnimTime, frame) : 0;
}

int ImageSet::getFrameWidth(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->stateFrameWidth, frame) : 0;
}

int ImageSet::getFrameHeight(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->stateFrameHeight, frame) : 0;
}

int ImageSet::getFrameX(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->stateFrameX, frame) : 0;
}

int ImageSet::getFrameY(int s, int frame) const {
    const State* st = state(s);
    return st ? at(st->stateFrameY, frame) : 0;
}

void ImageSet::draw(Graphics& graphics, int s, int frame, int x, int y) const {
    const State* st = state(s);
    if (st == nullptr || st->stateFrames == nullptr) return;
    graphics.drawImage(
        *st->stateFrames, x, y,
        platform::Rect{at(st->stateFrameX, frame), at(st->stateFrameY, frame),
                       at(st->stateFrameWidth, frame), at(st->stateFrameHeight, frame)});
}

void ImageSet::reInitFrames(int s, const platform::Bitmap* sheet) {
    if (s >= 0 && s < getTotalState()) states_[s].stateFrames = sheet;
}

// Sizes and times still answer afterwards; draw() does nothing for a state until reInitFrames()
// gives it a sheet.
void ImageSet::free() {
    for (State& s : states_) s.stateFrames = nullptr;
}

void ImageSet::destroy() {
    states_.clear();
}
