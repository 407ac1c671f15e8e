#pragma once

namespace Orvane::Kelo::Core::FileManagement {

/// Keeps a flag set while it lives, so that the flag falls however its task ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RaisedFlag() { _flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace Orvane::Kelo::Core::FileManagement
