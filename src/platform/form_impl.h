// Inside the platform: the state of a form that the backends read, and the delivery of
// input events to forms. Program code never includes this header.
//
//   BackendWindow       a backend's own state of one form (its window)
//   Form::Impl          canvas, caption, size, flags, buttons, overlays
//   AllForms, MainForm  the forms that exist; the form RunApplication runs
//   DeliverKeyDown      a key to a form (Enter or Space press its default button)
//   DeliverMouseDown    a click to a form (on a button it presses the button)
//   DrawOverlays        the visible overlays over a picture of the client area
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace plat {

struct BackendWindow {
  virtual ~BackendWindow() = default;
};

struct FormButton {
  int id, x, y, width, height;
  std::string caption;
};

struct FormOverlay {
  const Canvas* picture = nullptr;
  int x = 0, y = 0;
  bool visible = false;
  Color transparent = 0;
};

struct Form::Impl {
  std::unique_ptr<Canvas> canvas;
  std::string caption;
  int outerWidth = 0, outerHeight = 0;
  Color color = Rgb(212, 208, 200);
  bool created = false, visible = false, enabled = true, closed = false;
  std::vector<FormButton> buttons;
  std::map<int, FormOverlay> overlays;
  std::unique_ptr<BackendWindow> window;  // set and used by the backend
};

// Every form in creation order (created or not).
const std::vector<Form*>& AllForms();
// The form given to RunApplication, or nullptr before.
Form* MainForm();
const std::string& ApplicationTitle();

void DeliverKeyDown(Form& form, uint16_t key, ShiftState shift);
void DeliverMouseDown(Form& form, int button, int x, int y);
// The button of form whose box holds (x, y), or nullptr.
const FormButton* ButtonAt(const Form& form, int x, int y);
// Draws the form's visible overlays onto pixels (0x??RRGGBB rows of strideBytes) of a
// width x height picture of its client area.
void DrawOverlays(const Form& form, uint32_t* pixels, int strideBytes, int width, int height);

}  // namespace plat
