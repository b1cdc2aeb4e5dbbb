// A material an image can be drawn with. The renderer knows one besides the plain one: grey,
// which draws the image in shades of grey. An image with no material draws normally.
#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine::ui {

class Material {
 public:
  Material(std::string name, DrawMaterial kind) : _name(std::move(name)), _kind(kind) {}
  const std::string& name() const { return _name; }
  DrawMaterial kind() const { return _kind; }

  // The shared grey material.
  static const Material* Grey() {
    static const Material grey("Grey", DrawMaterial::Grey);
    return &grey;
  }

 private:
  std::string _name;
  DrawMaterial _kind;
};

}  // namespace engine::ui
