/*
 * Compresses a QImage to JPEG bytes in memory, row by row. libjpeg reports a fatal error by
 * calling sortir, which jumps back into encoder_jpeg, so that the caller gets an empty string
 * instead of the process ending.
 */
#include "render/jpeg_libjpeg.h"

#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace ionaris {

namespace {
struct Erreur {
  // Stays the first member: sortir casts the address of mgr back to the whole Erreur.
  jpeg_error_mgr mgr;
  std::jmp_buf saut;
};

void sortir(j_common_ptr info) {
  auto* e = reinterpret_cast<Erreur*>(info->err);
  std::longjmp(e->saut, 1);
}
}  // namespace

std::string encoder_jpeg(const QImage& source, int qualite) {
  if (source.isNull()) return {};
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  Erreur erreur{};
  info.err = jpeg_std_error(&erreur.mgr);
  erreur.mgr.error_exit = sortir;
  unsigned char* tampon = nullptr;
  unsigned long taille = 0;
  if (setjmp(erreur.saut)) {
    jpeg_destroy_compress(&info);
    std::free(tampon);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &tampon, &taille);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, qualite, TRUE);
  // 4:4:4: every component at full resolution.
  for (int c = 0; c < info.num_components; ++c) {
    // Done after jpeg_set_defaults, which halves the chroma, and before jpeg_start_compress, which
    // fixes the settings.
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  info.density_unit = 1;
  info.X_density = 96;
  info.Y_density = 96;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Qt pads rows to four bytes, 1501 pixels taking 4504 bytes instead of 4503, so each row is
    // fetched by its own address.
    JSAMPROW ligne = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &ligne, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string octets(reinterpret_cast<const char*>(tampon), taille);
  std::free(tampon);
  return octets;
}

}  // namespace ionaris
