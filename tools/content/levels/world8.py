"""World 8's level scenes (scenes/8-L.json) and their terrain and scenery pictures."""
from scenekit.levels import level, walled
from scenekit.props import ButtonBridge, FloorButton, SinkingBarrier
from scenekit.scenery import Backdrop, HintArrow


def site(content, number, terrain, props=(), **rest):
    """A level of world 8: its building site under world 8's sky."""
    level(content, 8, number, terrain=terrain, props=[Backdrop(8, terrain[0][0], terrain[-1][0]), *props], **rest)


def recess(left, right, depth):
    """The terrain points of a hole in the road from left to right, `depth` deep."""
    return [(left, 0), (left, -depth), (right, -depth), (right, 0)]


def generate(content):
    # 8-1: the bridge over the pit ahead lies at its bottom until the floor button behind the
    # truck is pressed: back onto the button first, then drive over the risen bridge. The
    # button lies against the world's end, so backing up as long as one likes stops on it.
    end = -20.0
    button = (end + 1.3, 2.5, 0.55)  # centre, width, depth of its recess
    pit = (20.0, 24.2, 2.6)      # left, right, depth
    site(content, 1,
         terrain=walled([(end, 0)] + recess(button[0] - button[1] / 2, button[0] + button[1] / 2, button[2])
                        + recess(*pit) + [(95, 0)]),
         vehicles=[("Truck", "Truck", (end + 8.0, 0.98))], items=[],
         goal=((85, 2.5), (6, 4), "Truck"),
         props=[FloorButton("FloorButton", (button[0], -0.15)), HintArrow("ArrowButton", (button[0], 0.0), "down"),
                ButtonBridge("PitBridge", ((pit[0] + pit[1]) / 2, -2.2), "FloorButton")])
    jump_level(content)
    jump_and_barrier_level(content)



def jump_level(content):
    # 8-3: a kicker before a gap; held from where it starts the truck drops into the gap, so
    # it backs up to the wall behind it for a run-up first.
    kicker, gap, height = 0.0, 3.0, 0.8
    site(content, 3,
         terrain=walled([(-30, 0), (kicker, 0), (kicker + 4.0, height)] + recess(kicker + 4.0, kicker + 4.0 + gap, 3.0)[1:3]
                        + [(kicker + 4.0 + gap, 0), (80, 0)]),
         vehicles=[("Truck", "Truck", (kicker - 6.0, 0.98))], items=[],
         goal=((70, 2.5), (6, 4), "Truck"))


def jump_and_barrier_level(content):
    # 8-9: a wider gap than 8-3's, so the run-up must be longer; past it a barrier blocks the
    # road until the truck rolls over the floor button in front of it.
    kicker, gap, height = 0.0, 3.2, 0.8
    landing = kicker + 4.0 + gap
    button = (landing + 12.0, 2.5, 0.55)
    site(content, 9,
         terrain=walled([(-34, 0), (kicker, 0), (kicker + 4.0, height), (kicker + 4.0, -3.0), (landing, -3.0)]
                        + [(landing, 0)] + recess(button[0] - button[1] / 2, button[0] + button[1] / 2, button[2])
                        + [(90, 0)]),
         vehicles=[("Truck", "Truck", (kicker - 6.0, 0.98))], items=[],
         goal=((80, 2.5), (6, 4), "Truck"),
         props=[FloorButton("FloorButton", (button[0], -0.15)), HintArrow("ArrowButton", (button[0], 0.0), "down"),
                SinkingBarrier("Barrier", (button[0] + 10.0, 0.0), "FloorButton")])
