#include "interface/JpegPicture.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

// libjpeg's own handler would end the process; this one returns to decodeJpeg instead.
[[noreturn]] void leaveDecoder(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(manager->escape, 1);
}

void keepQuiet(j_common_ptr) {}

// Everything between setjmp and a possible longjmp lives in this function and is trivially
// destructible; the pixels go into the caller's vector.
bool decodeWith(jpeg_decompress_struct& info, const unsigned char* data, std::size_t size,
                DecodedPicture& picture) {
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
      info.image_height > kMaxPictureSide)
    return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 3;
  picture.rgb.assign(rowBytes * info.output_height, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.rgb.data() + rowBytes * info.output_scanline;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  return true;
}

}  // namespace

bool decodeJpeg(const unsigned char* data, std::size_t size, DecodedPicture& picture) {
  picture = DecodedPicture();
  if (data == nullptr || size == 0) return false;

  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = leaveDecoder;
  errors.base.output_message = keepQuiet;
  volatile bool decoded = false;
  if (setjmp(errors.escape) == 0) {
    jpeg_create_decompress(&info);
    decoded = decodeWith(info, data, size, picture);
  }
  jpeg_destroy_decompress(&info);
  if (!decoded) picture = DecodedPicture();
  return decoded;
}
