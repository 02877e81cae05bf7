// Picture files of a canvas: BMP written directly, JPEG through libjpeg, PNG through
// cairo; each is written under a temporary name and renamed when complete.
#include "platform/image_files.h"

#include <cairo.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// Writes through write(file) into a temporary file beside path, then renames it.
template <class F>
bool WriteReplacing(const std::string& path, F write) {
  std::string tmp = path + ".tmpXXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  // mkstemp makes the file for its owner alone; the picture gets the mode of any other
  // file the program creates.
  const mode_t mask = umask(0);
  umask(mask);
  FILE* f = fchmod(fd, 0666 & ~mask) == 0 ? fdopen(fd, "wb") : nullptr;
  if (!f) {
    close(fd);
    unlink(tmp.c_str());
    return false;
  }
  bool ok = write(f);
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(tmp.c_str());
  return ok;
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
uint32_t Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Get32(const uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};
void JpegFail(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

bool SaveBmp(const Canvas& c, const std::string& path) {
  const uint32_t* px = c.Data();
  if (!px) return false;
  int w = c.Width(), h = c.Height(), stride = c.Stride() / 4;
  int rowBytes = (w * 3 + 3) & ~3;
  std::vector<uint8_t> b;
  b.reserve(54 + size_t(rowBytes) * h);
  b.push_back('B');
  b.push_back('M');
  Put32(b, 54 + rowBytes * h);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, w);
  Put32(b, h);  // positive: rows bottom up
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, rowBytes * h);
  Put32(b, 3780);  // 96 dpi
  Put32(b, 3780);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = h - 1; y >= 0; --y) {
    const uint32_t* row = px + y * stride;
    for (int x = 0; x < w; ++x) {
      b.push_back(BlueOf(row[x]));
      b.push_back(GreenOf(row[x]));
      b.push_back(RedOf(row[x]));
    }
    for (int k = w * 3; k < rowBytes; ++k) b.push_back(0);
  }
  return WriteReplacing(path, [&](FILE* f) { return std::fwrite(b.data(), 1, b.size(), f) == b.size(); });
}

namespace {
// Compresses rgb (w x h, 3 bytes a pixel) into f. The buffers live in the caller, as
// libjpeg leaves by longjmp on an error.
bool CompressJpeg(FILE* f, const std::vector<uint8_t>* rgb, int w, int h, int quality) {
  jpeg_compress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = const_cast<uint8_t*>(rgb->data()) + size_t(info.next_scanline) * w * 3;
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Decompresses f into *rgb; false when it is no readable JPEG.
bool DecompressJpeg(FILE* f, std::vector<uint8_t>* rgb, int* w, int* h) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *w = info.output_width;
  *h = info.output_height;
  rgb->assign(size_t(*w) * *h * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW r = rgb->data() + size_t(info.output_scanline) * *w * 3;
    jpeg_read_scanlines(&info, &r, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
}  // namespace

bool SaveJpeg(const Canvas& c, const std::string& path, int quality) {
  const uint32_t* px = c.Data();
  if (!px) return false;
  int w = c.Width(), h = c.Height(), stride = c.Stride() / 4;
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = px[y * stride + x];
      uint8_t* d = &rgb[(size_t(y) * w + x) * 3];
      d[0] = RedOf(p);
      d[1] = GreenOf(p);
      d[2] = BlueOf(p);
    }
  return WriteReplacing(path, [&](FILE* f) { return CompressJpeg(f, &rgb, w, h, quality); });
}

bool SavePng(const Canvas& c, const std::string& path) {
  const uint32_t* px = c.Data();
  if (!px) return false;
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(px)), CAIRO_FORMAT_RGB24, c.Width(), c.Height(),
      c.Stride());
  bool ok = WriteReplacing(path, [&](FILE* f) {
    auto write = [](void* closure, const unsigned char* data, unsigned int len) {
      return std::fwrite(data, 1, len, static_cast<FILE*>(closure)) == len ? CAIRO_STATUS_SUCCESS
                                                                          : CAIRO_STATUS_WRITE_ERROR;
    };
    return cairo_surface_write_to_png_stream(s, write, f) == CAIRO_STATUS_SUCCESS;
  });
  cairo_surface_destroy(s);
  return ok;
}

std::unique_ptr<Canvas> LoadBmp(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  std::vector<uint8_t> b;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
  std::fclose(f);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
  uint32_t offset = Get32(&b[10]);
  int32_t w = int32_t(Get32(&b[18])), h = int32_t(Get32(&b[22]));
  int bpp = Get16(&b[28]);
  uint32_t compression = Get32(&b[30]);
  bool topDown = h < 0;
  if (topDown) h = -h;
  if (w <= 0 || h <= 0 || w > 30000 || h > 30000 || (bpp != 24 && bpp != 32) || (compression != 0 && compression != 3))
    return nullptr;
  size_t rowBytes = (size_t(w) * (bpp / 8) + 3) & ~size_t(3);
  if (offset > b.size() || rowBytes * h > b.size() - offset) return nullptr;
  auto c = std::make_unique<Canvas>(w, h);
  uint32_t* px = c->Data();
  int stride = c->Stride() / 4;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &b[offset + rowBytes * (topDown ? y : h - 1 - y)];
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + x * (bpp / 8);
      px[y * stride + x] = Rgb(p[2], p[1], p[0]);
    }
  }
  c->MarkChanged({0, 0, w, h});
  c->TakeChangedRect();
  return c;
}

std::unique_ptr<Canvas> LoadJpeg(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  bool ok = DecompressJpeg(f, &rgb, &w, &h);
  std::fclose(f);
  if (!ok || w <= 0 || h <= 0) return nullptr;
  auto c = std::make_unique<Canvas>(w, h);
  uint32_t* px = c->Data();
  int stride = c->Stride() / 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
      px[y * stride + x] = Rgb(p[0], p[1], p[2]);
    }
  c->MarkChanged({0, 0, w, h});
  c->TakeChangedRect();
  return c;
}

}  // namespace plat
