#pragma once
// The static description of a sprite sheet: for each animation state, the
// sheet picture, where each frame lies on it, how long each frame shows and
// the order in which the frames play. Sprite1 plays one.
//
// Two kinds of index must not be confused: a frame number names a frame of
// the sheet (durations, sizes and positions are looked up by it); a sequence
// position names a place in a state's play order, a list of frame numbers in
// which a frame may occur several times.
//
// Sheets are not owned: the image registry keeps them for the run, and
// reInitFrames puts a rebound picture in place.
#include <vector>

#include "platform/Bitmap.h"

class Graphics;

class ImageSet {
  public:
    // The count only reserves room; any number of states can be added.
    explicit ImageSet(int stateCount = 1);

    // Appends the next state (its number is getTotalState() before the call).
    // One frame is laid out per duration; longer width and height lists are
    // allowed and their extra entries ignored. `sheet` may be null.
    void addState(const platform::Bitmap* sheet, std::vector<int> durations,
                  std::vector<int> widths, std::vector<int> heights, std::vector<int> sequence);
    void addState(const platform::Bitmap& sheet, std::vector<int> durations,
                  std::vector<int> widths, std::vector<int> heights, std::vector<int> sequence) {
        addState(&sheet, std::move(durations), std::move(widths), std::move(heights),
                 std::move(sequence));
    }

    int getTotalState() const { return static_cast<int>(states_.size()); }
    // Length of the play sequence (not the number of frames on the sheet).
    int getTotalFrames(int state) const;
    int getAnimTime(int state) const;
    int getFrameNumber(int state, int position) const;
    int getAnimTimeForFrame(int state, int frame) const;
    int getFrameWidth(int state, int frame) const;
    int getFrameHeight(int state, int frame) const;
    int getFrameX(int state, int frame) const;
    int getFrameY(int state, int frame) const;

    // Draws that frame through Graphics::drawImage: at x, and at y less the
    // status-bar offset. A state without a sheet draws nothing.
    void draw(Graphics& graphics, int state, int frame, int x, int y) const;

    // Another sheet for one state, on the same grid (the layout is kept).
    void reInitFrames(int state, const platform::Bitmap* sheet);
    // Drops every sheet; the layout stays.
    void free();
    // Drops sheets and tables.
    void destroy();
    void reIntialize() {}

  private:
    // One animation state; the lists by frame number are as long as the
    // frames laid out on the sheet (stateFrameWidth and stateFrameHeight may
    // be longer).
    struct State {
        const platform::Bitmap* stateFrames = nullptr;  // the sheet, may be absent
        std::vector<int> stateAnimTime;                 // ms each frame shows
        std::vector<int> stateFrameWidth;
        std::vector<int> stateFrameHeight;
        std::vector<int> stateFrameX;  // left and top on the sheet
        std::vector<int> stateFrameY;
        std::vector<int> stateFramesArray;  // frame numbers in play order
        int stateTotalAnimTime = 0;         // one pass, repeats counted
    };
    // Out-of-range lookups answer 0 instead of reading past a table.
    static int at(const std::vector<int>& v, int i);
    const State* state(int s) const;

    std::vector<State> states_;
};
