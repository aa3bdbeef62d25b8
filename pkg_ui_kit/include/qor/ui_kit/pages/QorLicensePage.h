#pragma once

#include "qor/ui_kit/pages/QorLicenseDetail.h"

#include <QWidget>
#include <any>

namespace qor {

// One package's licence text: headings in bold, paragraphs indented by 20 per level,
// dividers between licences, 20 of space below every item.
class QorLicensePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 20;

    // `argument` must hold a QorLicenseDetail.
    explicit QorLicensePage(const std::any& argument, QWidget* parent = nullptr);

    const QorLicenseDetail& detail() const { return _detail; }

private:
    QorLicenseDetail _detail;
};

} // namespace qor
