/*
 * Keeps the current file problems, at most one for each File value, and emits changed() only when
 * the list really changes. report() adds or replaces an entry, clear() drops it once the file
 * works again, and has() and first() answer from the same list.
 */
#include "qor/core/QorFileProblems.h"

#include "qor/core/QorFileError.h"

#include <algorithm>

namespace qor {

QorFileProblems& QorFileProblems::instance()
{
    static QorFileProblems problems;
    return problems;
}

void QorFileProblems::report(File file, const std::exception& error)
{
    // Any other exception type leaves the path empty and the error number 0.
    Problem problem{file, {}, 0, QString::fromUtf8(error.what())};
    if (const auto* fileError = dynamic_cast<const QorFileError*>(&error)) {
        problem.path = fileError->path();
        problem.errorNumber = fileError->errorNumber();
    }
    const auto found = std::find_if(_problems.begin(), _problems.end(),
                                    [file](const Problem& known) { return known.file == file; });
    if (found != _problems.end()) {
        // A retry that fails as before is no news.
        if (*found == problem)
            return;
        *found = problem;
    } else {
        _problems.push_back(problem);
    }
    emit changed();
}

void QorFileProblems::clear(File file)
{
    // remove_if only moves the kept entries forward; without a match it returns end(), and no
    // signal goes out.
    const auto removed = std::remove_if(_problems.begin(), _problems.end(),
                                        [file](const Problem& known) { return known.file == file; });
    if (removed == _problems.end())
        return;
    _problems.erase(removed, _problems.end());
    emit changed();
}

bool QorFileProblems::has(File file) const
{
    return std::any_of(_problems.begin(), _problems.end(),
                       [file](const Problem& known) { return known.file == file; });
}

std::optional<QorFileProblems::Problem> QorFileProblems::first() const
{
    if (_problems.empty())
        return std::nullopt;
    // The problem standing longest: a replaced entry keeps its place in the list.
    return _problems.front();
}

} // namespace qor
