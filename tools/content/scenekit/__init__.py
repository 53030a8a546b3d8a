"""Building blocks for the content generators: scene objects, widgets, prefab instances, level
pieces, and one writer that puts every file in its canonical format.

A generator is a module with a `generate(content)` function; tools/content/generate.py runs
them all.
"""
from .content import Content, GeneratorError, main
from .scene import component, game_object, prefab_instance, field_overrides
from .ui import (WHITE, bind, button, button_component, image, image_component, localized, panel, rect, stretch,
                 text)
