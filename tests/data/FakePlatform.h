#pragma once
// A platform for the data tests: decodes nothing, but answers each request
// with a small picture whose one pixel tells which request it was, queued
// until pump() as the real platform queues completions between frames.
#include <deque>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"

class FakePlatform : public platform::Platform {
  public:
    explicit FakePlatform(std::filesystem::path root) : files_(root / "app", root / "storage") {}

    platform::ScreenSize fullScreenSize() const override { return {1280, 720}; }
    void setStageListener(platform::StageListener*) override {}
    void present(const platform::Bitmap&) override {}
    void exit(int) override {}
    bool exitRequested() const override { return false; }
    int exitStatus() const override { return 0; }
    void keepAwake(bool) override {}
    int64_t currentTimeMillis() override { return 0; }
    double random() override { return 0.0; }

    void decodeImage(const std::string& path, platform::DecodeDone done) override {
        requested.push_back(path);
        pending_.emplace_back(path, std::move(done));
    }
    std::optional<platform::Bitmap> decodeImageNow(const std::string&) override {
        return std::nullopt;
    }
    platform::Files& files() override { return files_; }
    platform::TextEngine& text() override { throw std::logic_error("no text engine"); }
    platform::Sound& sound() override { throw std::logic_error("no sound"); }
    void openUrl(const std::string&) override {}
    void showFatalError(const std::string&) override {}
    void pumpEvents() override { pump(pending_.size()); }

    // Answers up to `n` waiting requests, oldest first. A path in `broken`
    // fails as an undecodable file would.
    void pump(size_t n) {
        for (size_t i = 0; i < n && !pending_.empty(); ++i) {
            auto [path, done] = std::move(pending_.front());
            pending_.pop_front();
            if (broken.count(path)) {
                done(std::nullopt, "not a picture");
                continue;
            }
            done(platform::Bitmap(1, 1, 0xFF000000u | answered_++), "");
        }
    }
    // Answers until nothing is waiting.
    void pumpAll() {
        while (!pending_.empty()) pump(pending_.size());
    }
    size_t waiting() const { return pending_.size(); }
    // The number a picture was answered with (its order among all answers).
    static uint32_t answerOf(const platform::Bitmap* picture) {
        return picture ? picture->pixelAt(0, 0) & 0xFFFFFFu : 0xFFFFFFFFu;
    }

    std::vector<std::string> requested;
    std::set<std::string> broken;

  private:
    platform::Files files_;
    std::deque<std::pair<std::string, platform::DecodeDone>> pending_;
    uint32_t answered_ = 0;
};
