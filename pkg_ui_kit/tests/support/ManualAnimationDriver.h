#pragma once

#include <QAnimationDriver>

namespace qor::test {

// Drives every animation of the test's thread by hand: while one lives, animations advance only
// when the test calls advanceBy, so animated widgets are checked without waiting on the wall clock.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    ManualAnimationDriver();
    ~ManualAnimationDriver() override;

    qint64 elapsed() const override { return _elapsedMs; }
    // Moves the clock forward in frames of at most frameMs, advancing the animations at each frame.
    void advanceBy(int ms, int frameMs = 10);

private:
    qint64 _elapsedMs = 0;
};

} // namespace qor::test
