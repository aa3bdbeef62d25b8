#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace qor {

// Shows a message on the desktop, outside the window. Sending never fails for the caller: a
// desktop without a notification service simply shows nothing.
class DesktopNotifier
{
public:
    struct Answer
    {
        QString label;
        std::function<void()> chosen;
    };

    virtual ~DesktopNotifier() = default;

    virtual void notify(const QString& summary, const QString& body) = 0;
    // Shows a question that stays until it is answered or withdrawn, in place of the last one. An
    // answer chosen on the desktop runs its `chosen`.
    virtual void ask(const QString& summary, const QString& body, std::vector<Answer> answers) = 0;
    // Takes the question off the desktop, once it was answered elsewhere.
    virtual void withdrawQuestion() = 0;
};

} // namespace qor
