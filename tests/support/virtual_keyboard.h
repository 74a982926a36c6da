#pragma once
// Keys typed on an X display as a person would, through the X test extension: they reach the
// window the server gives the keyboard's input, behind whatever else the server has queued.
// Qt only: for the GUI tests under Xvfb.
//
//   test::VirtualKeyboard keyboard(display_name);
//   if (keyboard.ok()) keyboard.Key('g', true);  // Ctrl+G

#include <dlfcn.h>

#include <QString>
#include <QTest>

namespace elm::test {

// The X libraries are opened at run time, so the tests build without their development files;
// without them the keyboard is simply not available.
class VirtualKeyboard {
public:
    explicit VirtualKeyboard(const QString& display) {
        x11_ = ::dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = ::dlopen("libXtst.so.6", RTLD_NOW);
        if (x11_ == nullptr || xtst_ == nullptr) return;
        open_ = reinterpret_cast<OpenDisplay>(::dlsym(x11_, "XOpenDisplay"));
        close_ = reinterpret_cast<CloseDisplay>(::dlsym(x11_, "XCloseDisplay"));
        keycode_ = reinterpret_cast<KeysymToKeycode>(::dlsym(x11_, "XKeysymToKeycode"));
        sync_ = reinterpret_cast<Sync>(::dlsym(x11_, "XSync"));
        root_ = reinterpret_cast<DefaultRoot>(::dlsym(x11_, "XDefaultRootWindow"));
        query_ = reinterpret_cast<QueryPointer>(::dlsym(x11_, "XQueryPointer"));
        focus_ = reinterpret_cast<SetInputFocus>(::dlsym(x11_, "XSetInputFocus"));
        key_ = reinterpret_cast<FakeKey>(::dlsym(xtst_, "XTestFakeKeyEvent"));
        motion_ = reinterpret_cast<FakeMotion>(::dlsym(xtst_, "XTestFakeMotionEvent"));
        if (open_ && close_ && keycode_ && sync_ && root_ && query_ && focus_ && key_ && motion_)
            display_ = open_(display.toLatin1().constData());
    }
    ~VirtualKeyboard() {
        if (display_ != nullptr) close_(display_);
        if (xtst_ != nullptr) ::dlclose(xtst_);
        if (x11_ != nullptr) ::dlclose(x11_);
    }
    bool ok() const { return display_ != nullptr; }

    // Points at (x, y) and gives the keys to the window there, as a click into it would.
    void FocusWindowAt(int x, int y) {
        motion_(display_, -1, x, y, 0);
        sync_(display_, 0);
        unsigned long root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        query_(display_, root_(display_), &root, &child, &rx, &ry, &wx, &wy, &mask);
        if (child != 0) focus_(display_, child, 2 /* RevertToParent */, 0 /* CurrentTime */);
        sync_(display_, 0);
    }
    // Presses and releases one key (an X keysym), with Control held when asked.
    void Key(unsigned long keysym, bool control = false) {
        const unsigned int ctrl = keycode_(display_, 0xffe3);  // Control_L
        if (control) key_(display_, ctrl, 1, 0);
        key_(display_, keycode_(display_, keysym), 1, 0);
        key_(display_, keycode_(display_, keysym), 0, 0);
        if (control) key_(display_, ctrl, 0, 0);
        sync_(display_, 0);
        QTest::qWait(30);
    }
    // Lower-case letters only: no shift needed.
    void Type(const char* letters) {
        for (const char* c = letters; *c != '\0'; ++c) Key(static_cast<unsigned char>(*c));
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using Sync = int (*)(void*, int);
    using DefaultRoot = unsigned long (*)(void*);
    using QueryPointer = int (*)(void*, unsigned long, unsigned long*, unsigned long*, int*, int*, int*, int*,
                                 unsigned int*);
    using SetInputFocus = int (*)(void*, unsigned long, int, unsigned long);
    using FakeKey = int (*)(void*, unsigned int, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
    OpenDisplay open_ = nullptr;
    CloseDisplay close_ = nullptr;
    KeysymToKeycode keycode_ = nullptr;
    Sync sync_ = nullptr;
    DefaultRoot root_ = nullptr;
    QueryPointer query_ = nullptr;
    SetInputFocus focus_ = nullptr;
    FakeKey key_ = nullptr;
    FakeMotion motion_ = nullptr;
};

}  // namespace elm::test
