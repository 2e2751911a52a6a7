#pragma once

namespace host {

/// The connection to the X11 or Wayland display. SDL may be used for as long as this lives.
class Desktop {
public:
    /// Throws if there is no display that a person could see.
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    bool isX11() const { return _isX11; }

private:
    bool _isX11 = false;
};

}  // namespace host
