"""Scene objects, their components and prefab instances, as the scene loader reads them."""


def component(type_name, **fields):
    """Any component: its type and fields, in the order given."""
    return {"type": type_name, **fields}


def game_object(name, components, children=(), active=True, position=None, rotation=None, scale=None):
    obj = {"name": name}
    if not active:
        obj["active"] = False
    if position is not None:
        obj["position"] = list(position)
    if rotation is not None:
        obj["rotation"] = rotation
    if scale is not None:
        obj["scale"] = list(scale)
    obj["components"] = list(components)
    if children:
        obj["children"] = list(children)
    return obj


def prefab_instance(prefab, name=None, position=None, overrides=None):
    """An instance of a prefab; the scene writer checks that the prefab exists."""
    obj = {"prefab": prefab}
    if name is not None:
        obj["name"] = name
    if position is not None:
        obj["position"] = list(position)
    if overrides:
        obj["overrides"] = overrides
    return obj


def field_overrides(component_type, path=".", **fields):
    """Overrides of one component's fields on the object at `path` inside a prefab instance."""
    return {path: {"fields": {component_type: fields}}}
