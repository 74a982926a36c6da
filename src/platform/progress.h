#pragma once
// Long operations ("Beginning New Game", "Saving Game", ...) report their name and a
// position from 0 to 1,000; the desktop program shows it in the status bar.

#include <string>
#include <string_view>

namespace elm {

class Progress {
public:
    static constexpr int kMax = 1000;
    virtual ~Progress() = default;
    virtual void Begin(std::string_view name) = 0;
    virtual void Set(int position) = 0;  // 0..1000
    virtual void End() = 0;
};

class NullProgress final : public Progress {
public:
    void Begin(std::string_view) override {}
    void Set(int) override {}
    void End() override {}
};

// Remembers what it was told; for tests.
class RecordingProgress final : public Progress {
public:
    void Begin(std::string_view name) override {
        name_ = std::string(name);
        active_ = true;
    }
    void Set(int position) override {
        last_ = position;
        ++updates_;
    }
    void End() override { active_ = false; }
    const std::string& name() const { return name_; }
    int last() const { return last_; }
    int updates() const { return updates_; }
    bool active() const { return active_; }

private:
    std::string name_;
    int last_ = -1;
    int updates_ = 0;
    bool active_ = false;
};

// Shows "Name: 42%" on standard error when it is a terminal; silent otherwise.
class TerminalProgress final : public Progress {
public:
    TerminalProgress();
    void Begin(std::string_view name) override;
    void Set(int position) override;
    void End() override;

private:
    bool tty_;
    std::string name_;
    int shown_ = -1;
};

}  // namespace elm
