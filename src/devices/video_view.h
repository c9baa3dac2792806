// VideoView: a child window that shows BGRA frames through Direct3D 9.
#pragma once

#include <d3d9.h>
#include <windows.h>

#include <functional>
#include <memory>

#include "devices/device_window.h"
#include "media/image.h"
#include "media/view_box.h"
#include "platform/resources.h"

namespace morvane {

struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using UniqueCom = std::unique_ptr<Interface, ComRelease>;

enum class BoxId { None, Crop, Watermark };

// What an editing view draws.
struct ViewBoxes {
  Size source;  // the frame that the boxes are mapped from
  ViewBox cropBox;
  ViewBox watermarkBox;
  bool watermarkBoxShown = false;
  BoxId activeBox = BoxId::Crop;
};

// What the mouse is doing on an editing view.
struct ViewDrag {
  HitRegion hoverRegion = HitRegion::Outside;  // of the active box
  bool dragging = false;
  BoxId dragBox = BoxId::None;  // the box under the press, which need not be the active one
  Point dragStart;
  ViewBox boxAtDragStart;
  DragLimits limits;
};

struct VideoView : DeviceWindow {
  Size size;  // of the surfaces, for the view's whole life

  UniqueCom<IDirect3D9> direct3d;
  UniqueCom<IDirect3DDevice9> device;
  UniqueCom<IDirect3DSurface9> renderTarget;
  UniqueCom<IDirect3DSurface9> offscreenSurface;

  // The rest is for view_editing.h.
  bool editing = false;
  // Told of every drag step, in source pixels, on the window's thread and with no lock held.
  std::function<void(BoxId, const Box&)> onBoxEdited;
  // The window's thread and the rendering thread share these. Only the log is locked inside it.
  mutable CriticalSection boxLock;
  ViewBoxes boxes;
  ViewDrag drag;
};

// Returns 0, ErrCreateWindow or ErrDirect3D. The calling thread owns the window.
int VideoView_Create(VideoView& view, HWND parent, const Box& place);

HRESULT VideoView_InitDirect3D(VideoView& view);

// Shows a frame of the view's size, from any one thread. A view that could not be created shows
// nothing, and that is no failure.
HRESULT VideoView_Present(VideoView& view, ConstImageView frame);

// From any thread. The Direct3D objects go with the window, on the thread that made them.
void VideoView_Destroy(std::shared_ptr<VideoView> view);

LRESULT CALLBACK VideoView_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Made with NewDevice<UniqueVideoView>().
using UniqueVideoView = UniqueDevice<VideoView, VideoView_Destroy>;

}  // namespace morvane
