#pragma once

#include "../RgbImage.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

// Paints a picture box: the bitmap that `picture` hands out (null for none),
// stretched to the whole box or drawn at its own size, centred or not.
class ImageWidget : public QWidget {
public:
    std::function<std::shared_ptr<const RgbImage>()> picture;
    void SetStretch(bool stretch);
    void SetCenter(bool center);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool stretch_ = false;
    bool center_ = false;
    std::shared_ptr<const RgbImage> scaledFrom_;
    RgbImage scaled_;  // the stretched bitmap, kept while the box is shown
};
