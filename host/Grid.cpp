#include "host/Grid.h"

namespace host {

HRESULT Grid::get_GridSize(LONG* value) {
    if (!value) return E_POINTER;
    *value = size_;
    return S_OK;
}

HRESULT Grid::put_GridSize(LONG value) {
    size_ = value;
    return S_OK;
}

}  // namespace host
