// Tells when the window manager lets the window go (it ended: the window is
// handed back to the screen's root window) and when one takes it on again
// (it started again: the window is put in a frame once more).  Only on X;
// elsewhere it never tells anything.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class ManagerWatch : public QAbstractNativeEventFilter {
public:
    // `window` is the top-level window's native id.
    ManagerWatch(std::uint32_t window, std::function<void()> left, std::function<void()> returned);
    ~ManagerWatch() override;
    ManagerWatch(const ManagerWatch&) = delete;
    ManagerWatch& operator=(const ManagerWatch&) = delete;

    // No window manager holds the window now.
    bool Gone() const { return gone_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
    std::uint32_t root_ = 0;
    bool gone_ = false;
    std::function<void()> left_;
    std::function<void()> returned_;
};
