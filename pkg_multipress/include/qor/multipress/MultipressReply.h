#pragma once

namespace qor {

// A connector reply: its decoded body.
template <class T> struct MultipressReply
{
    T data;
};

} // namespace qor
