#pragma once

namespace qor {

// Receives the window events the application reacts to; everything else the window
// system reports is dropped by the window manager.
class QorWindowListener
{
public:
    virtual ~QorWindowListener() = default;
    virtual void onWindowResize() {}
    virtual void onWindowMove() {}
    virtual void onWindowClose() {}
    virtual void onWindowMaximize() {}
    virtual void onWindowUnmaximize() {}
};

} // namespace qor
