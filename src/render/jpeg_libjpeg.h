#pragma once
// JPEG through libjpeg: quality 100 and no chroma subsampling, so that the thin
// coloured lines of a diagram keep their colour.

#include <QImage>
#include <string>

namespace ionaris {

// The encoded bytes; empty when the image is empty or the encoder fails.
std::string encoder_jpeg(const QImage& image, int qualite = 100);

}  // namespace ionaris
