// A colour swatch: shows one colour and lets the user pick another with the
// system colour chooser by clicking it.
#pragma once

#include "platform/Color.h"
#include "platform/StaticControl.h"

class CColorStatic : public platform::CStatic {
    Q_OBJECT

public:
    explicit CColorStatic(QWidget* parent = nullptr);

    // Stores the colour without redrawing.
    void SetColor(platform::Color color) { m_crColor = color; }
    platform::Color GetColor() const { return m_crColor; }

protected:
    void OnPaint() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    platform::Color m_crColor = 0;
};
