#pragma once

#include <QObject>
#include <functional>

namespace qor {

// Something views listen to: connect to notified() with the view as context, so the
// connection ends with the view.
class QorListenable : public QObject
{
    Q_OBJECT

public:
    explicit QorListenable(QObject* parent = nullptr) : QObject(parent) {}

    // A listener that lives as long as context (and this object).
    QMetaObject::Connection addListener(const QObject* context, std::function<void()> listener);
    bool removeListener(const QMetaObject::Connection& connection);
    bool hasListeners() const;

signals:
    void notified();

protected:
    // Drops every listener.
    void removeAllListeners();
};

} // namespace qor
