"""A trailer on a truck's tow hitch.

The trailer prefab rolls on one axle and carries a towbar; standing alone it would tip onto its
nose. A level hitches it to a truck with a tow pin: a small body at the towbar's eye, hinged
freely to the truck's chassis and to the trailer's, so the trailer follows the truck forwards and
backwards and pitches over crests on the pin. The pin has no shape and cannot turn itself, so it
never touches the road or the load and only carries the pull.
"""
from dataclasses import dataclass

from .content import GeneratorError
from .scene import component, game_object, prefab_instance

# A body without shapes has no mass of its own, and a massless one would hold like a post.
PIN_MASS = 2.0
# The towbar's eye on the trailer, from the trailer's origin.
TOW_EYE = (2.55, -0.25)
# The hitch on each truck that can pull a trailer, from its origin: a hand's breadth behind its
# tailgate, at the height of its frame, so the trailer's bed front clears the tailgate on a crest.
HITCHES = {
    "Truck": (-2.55, -0.3),
}


@dataclass
class HitchedTrailer:
    """The trailer `name` on the hitch of the truck `truck` (an instance of `truck_prefab` whose
    origin stands at `truck_pos`)."""
    name: str
    truck: str
    truck_prefab: str
    truck_pos: tuple

    def position(self):
        hitch = HITCHES.get(self.truck_prefab)
        if hitch is None:
            raise GeneratorError(f"trailer {self.name}: \"{self.truck_prefab}\" has no tow hitch")
        return (round(self.truck_pos[0] + hitch[0] - TOW_EYE[0], 3), round(self.truck_pos[1] + hitch[1] - TOW_EYE[1], 3))

    @staticmethod
    def _pin(body):
        return component("HingeJoint2D", connectedBody=body, autoConfigureConnectedAnchor=True)

    def build(self, content, level_tag):
        trailer = prefab_instance("Trailer", self.name, self.position())
        pin = game_object("TowPin", [component("Rigidbody2D", mass=PIN_MASS, freezeRotation=True),
                                     self._pin(f"{self.name}/Body"), self._pin(f"{self.truck}/Body")],
                          position=TOW_EYE)
        trailer["children"] = [pin]
        return trailer
