#pragma once

#include "qor/state/QorValueNotifier.h"
#include "qor/ui_kit/pages/QorAboutInfo.h"

#include <QWidget>
#include <any>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

class QVBoxLayout;

namespace qor {

// The application's name and version and the licences of everything built into it; a tap on
// a package opens its licence page.
class QorAboutPage : public QWidget
{
    Q_OBJECT

public:
    // `argument` must hold a QorAboutInfo.
    explicit QorAboutPage(const std::any& argument, QWidget* parent = nullptr);

    const QorAboutInfo& info() const { return _info; }

    // One entry per package, set once when all are collected.
    QorValueNotifier<std::shared_ptr<const std::vector<QWidget*>>> licenseTiles{
        std::make_shared<const std::vector<QWidget*>>()};

protected:
    bool event(QEvent* event) override;

private:
    QCoro::Task<> _initLicenses();
    void showTiles();

    QorAboutInfo _info;
    QVBoxLayout* _tilesLayout;
    bool _started = false;
};

} // namespace qor
